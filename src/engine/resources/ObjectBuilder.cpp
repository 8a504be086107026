/*
 * Builds unplaced objects from a parsed template or scene. `buildObject` makes a base, empty or
 * cloned from an included template, then applies properties, components, children and `set:` in
 * that order, calling itself for children and once more per copy for `repeat:`. Meanwhile
 * references gather in `m_refs` and components in `m_built`; when the whole tree stands,
 * `resolveReferences` sets the first and `checkComponents` asks the second for their own
 * complaints. Problems do not stop the build, so many can be told at once, but a single one makes
 * the result empty. Objects without a parent are held in `m_tops`, which the destructor discards.
 */
#include "engine/resources/ObjectBuilder.h"

#include "engine/base/Log.h"
#include "engine/resources/ResourcesInternals.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace engine {
namespace {

// The order here is the order messages list the keys in. `applyProperty` handles `object` to
// `scale` and `buildObject` the rest; a key added here alone would pass the check and do nothing.
constexpr std::array ObjectKeys{"object", "active",     "layer",    "tag",     "position", "rotation",
                                "scale",  "components", "children", "include", "set",      "repeat"};

// A typo such as `count: [300, 300]` should fail, not build ninety thousand desks.
constexpr int MaxRepeatCopies = 4096;

bool isObjectKey(std::string_view key) {
    return std::find(ObjectKeys.begin(), ObjectKeys.end(), key) != ObjectKeys.end();
}

std::string allObjectKeys() {
    std::string all;
    for (std::string_view key : ObjectKeys)
        all += fmt::format("{}{}", all.empty() ? "" : ", ", key);
    return all;
}

struct Repeat {
    glm::ivec3 count{1};
    vec3 step{0};
    bool row = true; // `count: n`: the whole step per copy, in any direction
    int copies() const { return count.x * count.y * count.z; }
    /// Copy k's offset: k steps along a row; on a grid, x fastest, then y, then z, each index
    /// scaling its own part of the step.
    vec3 offset(int k) const {
        // With `count: 3` and step [2, 0, 1], copy 2 lands at (4, 0, 2).
        if (row) return step * float(k);
        // With `count: [3, 2]`, held as {3, 1, 2}, copy 4 has x = 4 % 3 = 1, y = (4 / 3) % 1 = 0
        // and z = 4 / 3 = 1, so it moves by one step in x and one in z.
        const glm::ivec3 index{k % count.x, (k / count.x) % count.y, k / (count.x * count.y)};
        return step * vec3(index);
    }
};

/// `repeat: { count: 3 | [x, z] | [x, y, z], step: [x, y, z] }`; one copy when it is broken.
Repeat readRepeat(const YAML::Node& node, ContentFile& file, FieldReader& reader) {
    Repeat repeat;
    if (!node.IsMap()) {
        file.problem(node, "`repeat:` should be a map with `count:` and `step:`");
        return repeat;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it->first.Scalar() != "count" && it->first.Scalar() != "step")
            file.problem(it->first, fmt::format("`repeat:` has no key '{}' (it takes: count, step)",
                                                it->first.Scalar()));

    const YAML::Node count = node["count"];
    std::vector<int> counts;
    // The length of `counts` records which form was written: one entry for a number, two or three
    // for a list, none for anything else. A count that does not convert becomes 0, so the test for
    // less than 1 below catches it with the others.
    if (count.IsScalar()) counts.push_back(0);
    if (count.IsSequence() && (count.size() == 2 || count.size() == 3)) counts.resize(count.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        try {
            counts[i] = (count.IsScalar() ? count : count[i]).as<int>();
        } catch (const YAML::Exception&) {
            counts[i] = 0;
        }
    }
    if (counts.empty() || std::any_of(counts.begin(), counts.end(), [](int n) { return n < 1; })) {
        file.problem(count.IsDefined() ? count : node,
                     "`count:` should be a number of copies, [x, z] or [x, y, z], each at least 1");
        return repeat;
    }
    repeat.row = counts.size() == 1;
    if (counts.size() == 1) repeat.count = {counts[0], 1, 1};
    // Two numbers spread the copies over x and z and leave y at one: [5, 2] becomes {5, 1, 2}, ten
    // copies.
    if (counts.size() == 2) repeat.count = {counts[0], 1, counts[1]};
    if (counts.size() == 3) repeat.count = {counts[0], counts[1], counts[2]};
    if (repeat.copies() > MaxRepeatCopies) {
        file.problem(count, fmt::format("{} copies are more than the {} a repeat may make", repeat.copies(),
                                        MaxRepeatCopies));
        // The load has failed by now; going on with one copy lets the rest of the object be read
        // for further problems.
        repeat.count = glm::ivec3{1};
    }
    // Without `step:` the offset stays zero and the copies all stand in the same place.
    if (const YAML::Node step = node["step"]; step.IsDefined())
        reader.readVector(step, &repeat.step.x, 3, "repeat.step");
    return repeat;
}

} // namespace

// The reader gets the address of this builder's `m_refs`, which is what allows reference fields
// here; they wait there for `resolveReferences`.
ObjectBuilder::ObjectBuilder(ContentFile& file, std::string defaultName)
    : m_file(file), m_defaultName(std::move(defaultName)), m_reader(file, &m_refs) {}

// Runs after a good build as after a failed one, and discards whatever `m_tops` still lists. The
// null test passes over objects that are already gone, and without a world there is nothing to
// discard from.
ObjectBuilder::~ObjectBuilder() {
    if (!World::exists()) return;
    for (const Ref<Object>& top : m_tops)
        if (Object* object = top.get()) World::current().discard(*object);
}

Object* ObjectBuilder::buildTemplate(const YAML::Node& document) {
    m_scope = Scope::Template;
    if (!document.IsMap()) {
        m_file.problem(document,
                       "a template holds one object: a map with `object:`, `components:` and so on");
        return nullptr;
    }
    // The top object of a template may not repeat, so `m_tops` ends up with one object, or with
    // none when its include failed; in that case the problem has been told already.
    buildObject(document, nullptr, true);
    if (m_tops.empty()) return nullptr;
    // References are set before the components are asked for problems, so a component that checks
    // a reference sees its real target and not the null it held while reading.
    resolveReferences();
    checkComponents();
    return m_file.failed() ? nullptr : m_tops.front().get();
}

std::optional<std::vector<Object*>> ObjectBuilder::buildScene(const YAML::Node& document) {
    m_scope = Scope::Scene;
    // An empty file is a valid scene without objects: it answers an empty list, which is different
    // from the nothing that a failure answers.
    if (!document.IsMap() && !document.IsNull()) {
        m_file.problem(document, "a scene is a map with `objects:`, a list of objects");
        return std::nullopt;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it->first.Scalar() != "objects")
            m_file.problem(it->first,
                           fmt::format("a scene has no key '{}' (it takes: objects)", it->first.Scalar()));
    const YAML::Node objects = document["objects"];
    if (objects.IsDefined() && !objects.IsNull()) {
        if (objects.IsSequence()) {
            for (const YAML::Node& object : objects)
                buildObject(object, nullptr, false);
        } else {
            m_file.problem(objects, "`objects:` should be a list of objects");
        }
    }
    resolveReferences();
    checkComponents();
    // Objects built before a problem turned up remain in `m_tops`, so the destructor clears them
    // away.
    if (m_file.failed()) return std::nullopt;
    std::vector<Object*> built;
    for (const Ref<Object>& top : m_tops)
        built.push_back(top.get());
    return built;
}

// ---- one object ---------------------------------------------------------------------------------

std::vector<Object*> ObjectBuilder::buildObject(const YAML::Node& node, Object* parent, bool templateRoot) {
    if (!node.IsMap()) {
        m_file.problem(node, "an object should be a map with `object:`, `components:` and so on");
        return {};
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string key = it->first.Scalar();
        if (!isObjectKey(key))
            m_file.problem(it->first,
                           fmt::format("an object has no key '{}' (it takes: {})", key, allObjectKeys()));
    }

    Repeat repeat;
    if (const YAML::Node r = node["repeat"]; r.IsDefined()) {
        if (templateRoot) {
            m_file.problem(r, "the top object of a template cannot repeat");
        } else {
            repeat = readRepeat(r, m_file, m_reader);
        }
    }

    const bool included = node["include"].IsDefined();
    std::vector<Object*> copies;
    // The whole object, children included, is built from the node again for each copy. A mistake
    // in it is therefore met once per copy, and ContentFile tells it once.
    for (int k = 0; k < repeat.copies(); ++k) {
        Object* object = makeBase(node, parent);
        // `makeBase` gives null when the include fails, and the next copy would name the same
        // template, so the loop ends.
        if (!object) break;
        // Listed as soon as it exists, so that the destructor can reach it whatever goes wrong
        // next. Children are not listed, since they hang below their parent.
        if (!parent) m_tops.emplace_back(object);
        for (auto it = node.begin(); it != node.end(); ++it)
            applyProperty(it->first.Scalar(), it->second, *object);
        // On an included root a listed type overrides the fields of the one already there.
        applyComponents(node["components"], *object, included);
        if (const YAML::Node children = node["children"]; children.IsDefined() && !children.IsNull()) {
            if (children.IsSequence()) {
                for (const YAML::Node& child : children)
                    buildObject(child, object, false);
            } else {
                m_file.problem(children, "`children:` should be a list of objects");
            }
        }
        // Comes after the children because its paths may name objects that were only just built,
        // from the template or from `children:`.
        applySet(node["set"], *object);
        // The first copy keeps the plain name: three copies of Desk are called Desk, Desk (1) and
        // Desk (2), and references to the later ones have to use the numbered name.
        if (k > 0) object->setName(fmt::format("{} ({})", object->name(), k));
        Transform& transform = object->transform();
        // Added to the position the object already has from `position:` or its template. At [1, 0,
        // 0] with step [2, 0, 0], copy 2 ends at x = 1 + 4 = 5.
        transform.setLocalPosition(transform.localPosition() + repeat.offset(k));
        copies.push_back(object);
    }
    return copies;
}

Object* ObjectBuilder::makeBase(const YAML::Node& node, Object* parent) {
    if (const YAML::Node include = node["include"]; include.IsDefined()) return includeCopy(include, parent);
    Object* object = Object::createUnplaced(m_defaultName);
    if (parent) object->place(parent);
    return object;
}

Object* ObjectBuilder::includeCopy(const YAML::Node& include, Object* parent) {
    if (!include.IsScalar() || include.Scalar().empty()) {
        m_file.problem(include, "`include:` should name a template by its path");
        return nullptr;
    }
    const std::string& path = include.Scalar();
    const auto& loading = resources::loadingPaths(typeid(Template));
    // The chain starts at the earlier load of the same template. With A, B and C loading and C
    // including B, the message reads `B -> C -> B`; A is left out because it is not part of the
    // loop.
    if (const auto found = std::find(loading.begin(), loading.end(), path); found != loading.end()) {
        std::string chain;
        for (auto it = found; it != loading.end(); ++it)
            chain += *it + " -> ";
        m_file.problem(include, fmt::format("include cycle: {}{}", chain, path));
        return nullptr;
    }
    if (!Resources::exists<Template>(path)) {
        m_file.problem(include, fmt::format("there is no template '{}' to include", path));
        return nullptr;
    }
    // Tells a template that logged its own cause from one that failed without a word, so the log
    // gets a reason either way and not two for the same mistake.
    const size_t errorsBefore = log::count(log::Level::Error);
    const std::shared_ptr<Template> source = Template::load(path);
    if (!source) {
        if (log::count(log::Level::Error) == errorsBefore) {
            m_file.problem(include, fmt::format("the included template '{}' is broken", path));
        } else {
            m_file.failQuietly();
        }
        return nullptr;
    }
    // Cloning remaps the template's own references into the copy. Under an unplaced parent the
    // copy just hangs there; a top-level copy needs a stand-in parent to stay out of the scene.
    Object* holder = parent ? nullptr : Object::createUnplaced("include");
    Object* copy = Object::clone(source->root(), parent ? parent : holder);
    // The copy takes the template root's name; an `object:` key beside the include is applied
    // later and can still replace it.
    copy->setName(source->root().name());
    if (holder) {
        // Detached first, so that the copy is no longer below the holder when the holder is
        // discarded.
        copy->transform().setParent(nullptr, false);
        World::current().discard(*holder);
    }
    return copy;
}

// Answers whether `key` is an object property, not whether its value was good: a bad value is told
// as a problem and still gives true. `applySet` relies on this to treat a key that gives false as
// a component type.
bool ObjectBuilder::applyProperty(const std::string& key, const YAML::Node& value, Object& object) {
    const std::string what = fmt::format("'{}'.{}", object.name(), key);
    if (key == "object") {
        if (value.IsScalar() && !value.Scalar().empty()) {
            object.setName(value.Scalar());
        } else {
            m_file.problem(value, "`object:` should be the object's name");
        }
    } else if (key == "active") {
        try {
            object.setActive(value.as<bool>());
        } catch (const YAML::Exception&) {
            m_file.problem(value, fmt::format("{} expects true or false", what));
        }
    } else if (key == "layer") {
        // Starting at -1 sends a value that is no whole number into the same range message as a
        // layer that is too high.
        int layer = -1;
        try {
            layer = value.as<int>();
        } catch (const YAML::Exception&) {
        }
        if (layer < 0 || layer >= LayerCount) {
            m_file.problem(value, fmt::format("{} expects a layer from 0 to {}", what, LayerCount - 1));
        } else {
            object.setLayer(layer);
        }
    } else if (key == "tag") {
        if (value.IsScalar() || value.IsNull()) {
            object.setTag(value.IsScalar() ? value.Scalar() : std::string{});
        } else {
            m_file.problem(value, fmt::format("{} expects a text", what));
        }
    } else if (key == "position") {
        vec3 position;
        if (m_reader.readVector(value, &position.x, 3, what)) object.transform().setLocalPosition(position);
    } else if (key == "rotation") {
        vec3 degrees;
        if (m_reader.readVector(value, &degrees.x, 3, what)) object.transform().setLocalEulerAngles(degrees);
    } else if (key == "scale") {
        vec3 scale;
        // A single number scales evenly: `scale: 2` becomes (2, 2, 2).
        if (value.IsScalar()) {
            try {
                object.transform().setLocalScale(vec3(value.as<float>()));
            } catch (const YAML::Exception&) {
                m_file.problem(value, fmt::format("{} expects a number or a list of 3 numbers", what));
            }
        } else if (m_reader.readVector(value, &scale.x, 3, what)) {
            object.transform().setLocalScale(scale);
        }
    } else {
        return false;
    }
    return true;
}

void ObjectBuilder::applyComponents(const YAML::Node& list, Object& object, bool reuse) {
    if (!list.IsDefined() || list.IsNull()) return;
    if (!list.IsSequence()) {
        m_file.problem(list, "`components:` should be a list of one-key maps: - TypeName: { fields }");
        return;
    }
    for (const YAML::Node& entry : list) {
        if (entry.IsMap() && entry.size() == 1) {
            applyComponent(entry.begin()->first, entry.begin()->second, object, reuse);
        } else {
            m_file.problem(entry, "each component is a one-key map: - TypeName: { fields }");
        }
    }
}

void ObjectBuilder::applyComponent(const YAML::Node& typeName, const YAML::Node& fields, Object& object,
                                   bool reuse) {
    const std::string& name = typeName.Scalar();
    if (!ComponentTypes::known(name)) {
        m_file.problem(typeName, fmt::format("unknown component '{}'", name));
        return;
    }
    Component* component = nullptr;
    // With `reuse` the first component of that type is changed in place, so its other fields keep
    // the template's values. Two entries of one type then both go into the same component, while
    // without `reuse` each entry attaches a new one.
    if (reuse) {
        for (const auto& c : object.components()) {
            if (ComponentTypes::nameOf(*c) == name) {
                component = c.get();
                break;
            }
        }
    }
    if (!component) component = object.attach(ComponentTypes::make(name));
    m_reader.readMap(
        fields, [component](Fields& f) { component->describe(f); }, name, component);
    // An override is recorded with its own line, so a complaint about the component points at the
    // text in this file. Components that came with an include and are not named here are not
    // recorded.
    m_built.push_back({Ref<Component>(component), ContentFile::lineOf(typeName)});
}

void ObjectBuilder::applySet(const YAML::Node& set, Object& object) {
    if (!set.IsDefined() || set.IsNull()) return;
    if (!set.IsMap()) {
        m_file.problem(set, "`set:` should map paths inside the object to what changes there");
        return;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
        const std::string path = it->first.Scalar();
        Object* target = object.find(path);
        if (!target) {
            m_file.problem(it->first,
                           fmt::format("there is no object '{}' inside '{}'", path, object.name()));
            continue;
        }
        const YAML::Node changes = it->second;
        if (!changes.IsMap()) {
            m_file.problem(changes,
                           "each entry of `set:` maps component types (or object keys) to new values");
            continue;
        }
        for (auto change = changes.begin(); change != changes.end(); ++change) {
            // In `Lamp: { active: false, Light: { ... } }` the first key is a property and ends
            // here, while `Light` falls through to the component of that type, which is attached
            // if the target has none.
            if (applyProperty(change->first.Scalar(), change->second, *target)) continue;
            applyComponent(change->first, change->second, *target, true);
        }
    }
}

// ---- references ---------------------------------------------------------------------------------

Object* ObjectBuilder::findTarget(std::string_view path) const {
    // In a template the path is looked up from its root. In a scene the first part names a top
    // object and the rest is looked up inside it: `Desk/Lamp` looks for `Lamp` in `Desk`.
    if (m_scope == Scope::Template) {
        Object* root = m_tops.empty() ? nullptr : m_tops.front().get();
        return root ? root->find(path) : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Ref<Object>& top : m_tops) {
        Object* object = top.get();
        if (!object || object->name() != first) continue;
        if (slash == std::string_view::npos) return object;
        // Top objects may share a name, so when one lacks the rest of the path the search moves on
        // to the next.
        if (Object* found = object->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void ObjectBuilder::resolveReferences() {
    const char* where = m_scope == Scope::Template ? "in this template" : "in this scene";
    for (const PendingRef& ref : m_refs) {
        std::string_view path = ref.path;
        std::string_view typeName;
        // `Shine#Light` splits into the object path `Shine` and the component type `Light`.
        // Without a `#`, a component field takes the first component on the object that it
        // accepts.
        if (const size_t hash = path.find('#'); hash != std::string_view::npos) {
            typeName = path.substr(hash + 1);
            path = path.substr(0, hash);
            if (ref.type->kind == FieldKind::ObjectRef) {
                m_file.problem(ref.line, fmt::format("{} holds an object, not a component: drop '#{}'",
                                                     ref.what, typeName));
                continue;
            }
        }
        Object* object = findTarget(path);
        if (!object) {
            m_file.problem(ref.line, fmt::format("{}: there is no object '{}' {}", ref.what, path, where));
            continue;
        }
        if (ref.type->kind == FieldKind::ObjectRef) {
            *static_cast<Ref<Object>*>(ref.slot) = Ref<Object>(object);
            continue;
        }
        if (!typeName.empty() && !ComponentTypes::known(typeName)) {
            m_file.problem(ref.line, fmt::format("{}: unknown component '{}'", ref.what, typeName));
            continue;
        }
        Component* found = nullptr;
        bool wrongKind = false;
        for (const auto& c : object->components()) {
            if (!typeName.empty() && ComponentTypes::nameOf(*c) != typeName) continue;
            if (ref.type->accepts(*c)) {
                found = c.get();
                break;
            }
            // Remembers that a component got past the name filter and was refused by the field.
            // With a type written out, this separates a component of the wrong kind from one that
            // is not there at all.
            wrongKind = true;
        }
        if (found) {
            ref.type->setComponent(ref.slot, found);
        } else if (wrongKind && !typeName.empty()) {
            m_file.problem(ref.line, fmt::format("{} cannot hold a {}", ref.what, typeName));
        } else {
            m_file.problem(ref.line,
                           fmt::format("{}: '{}' has no {} that this field takes", ref.what, path,
                                       typeName.empty() ? std::string_view("component") : typeName));
        }
    }
    // The entries hold raw addresses of fields, so none are kept once their work is done.
    m_refs.clear();
}

void ObjectBuilder::checkComponents() {
    for (const BuiltComponent& built : m_built) {
        const Component* component = built.component.get();
        // The reference gives null for a component that has gone since it was built, and there is
        // nothing left to ask.
        if (!component) continue;
        if (const std::string problem = component->contentProblem(); !problem.empty())
            m_file.problem(built.line, fmt::format("{}: {}", ComponentTypes::nameOf(*component), problem));
    }
    m_built.clear();
}

} // namespace engine
