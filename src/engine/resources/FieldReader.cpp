/*
 * Fills C++ fields from YAML by name: `readMap` asks `describe` for a table of names, addresses
 * and types, then hands each key's value to `readValue`, which calls itself for list elements and
 * `readMap` for records. A wrong value becomes a problem on the ContentFile and reading goes on,
 * so one pass can tell several. Reference fields are queued in `m_refs` under the owner and field
 * that `readMap` noted, for the owner of that list to set later. The two `Resources` functions at
 * the end parse the request's file anew on each call.
 */
#include "engine/resources/FieldReader.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternals.h"
#include "engine/scene/ComponentTypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace engine {
namespace {

/// A described thing's fields by name, in the order `describe` gives them.
class FieldTable final : public Fields {
public:
    struct Entry {
        std::string name;
        void* value;
        const FieldType* type;
    };
    std::vector<Entry> entries;

    // Keeps the addresses of the value and of `type`, not copies, so both have to outlive the
    // table. A queued reference can carry the same two addresses on until it is resolved.
    void field(std::string_view name, void* value, const FieldType& type) override {
        entries.push_back({std::string(name), value, &type});
    }
    const Entry* find(std::string_view name) const {
        for (const Entry& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::string names() const {
        std::string all;
        for (const Entry& e : entries)
            all += (all.empty() ? "" : ", ") + e.name;
        return all.empty() ? "none" : all;
    }
};

/// What the text of a node looks like, for messages: a scalar as itself, else its shape.
std::string shown(const YAML::Node& node) {
    if (node.IsScalar()) return fmt::format("'{}'", node.Scalar());
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    return "nothing";
}

// The cast matters because isxdigit is undefined for a negative char, which a non-ASCII byte in
// the text can give.
bool isHexColour(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

template <class T>
bool FieldReader::readScalar(const YAML::Node& node, T& out, const std::string& what, const char* expected) {
    // A list, a map, an empty value and a scalar that does not convert all end at the same problem
    // below. `out` is assigned after the conversion, so it keeps its old value on failure.
    if (node.IsScalar()) {
        try {
            out = node.as<T>();
            return true;
        } catch (const YAML::Exception&) {
        }
    }
    m_file.problem(node, fmt::format("{} expects {}, not {}", what, expected, shown(node)));
    return false;
}

void FieldReader::readMap(const YAML::Node& map, const std::function<void(Fields&)>& describe,
                          std::string_view what, Component* owner) {
    // A key with nothing after it, as in `Coin:`, is no problem and leaves the fields as they
    // were.
    if (map.IsNull()) return;
    if (!map.IsMap()) {
        m_file.problem(map, fmt::format("the fields of {} should be a map, not {}", what, shown(map)));
        return;
    }
    FieldTable table;
    describe(table);
    for (auto it = map.begin(); it != map.end(); ++it) {
        const std::string name = it->first.Scalar();
        const FieldTable::Entry* entry = table.find(name);
        // An unknown name fails the load, but the keys after it are still read so that their
        // problems are told too.
        if (!entry) {
            m_file.problem(it->first,
                           fmt::format("{} has no field '{}' (it has: {})", what, name, table.names()));
            continue;
        }
        // Records are read without an owner, so what lies inside one stays filed under the
        // component's top-level field. A reference at `Coin.targets[2]` is queued with the field
        // name `targets`, and reading `targets` again drops it.
        if (owner) {
            // Read again (an override): references collected before point into storage that the
            // new value replaces.
            m_owner = owner;
            m_field = name;
            if (m_refs)
                std::erase_if(*m_refs,
                              [&](const PendingRef& r) { return r.owner == owner && r.field == name; });
        }
        readValue(it->second, entry->value, *entry->type, fmt::format("{}.{}", what, name));
    }
}

// `out` may be partly written when this answers false: [1, 2, x] stores 1 and 2 before the third
// fails. That is why `readValue` reads into a local and copies it on success.
bool FieldReader::readVector(const YAML::Node& node, float* out, int size, const std::string& what,
                             bool colour) {
    // A colour fills four floats whatever `size` says, so a caller that passes `colour` needs room
    // for four.
    if (colour && node.IsScalar() && isHexColour(node.Scalar())) {
        const Color c = colorFromHex(node.Scalar().c_str());
        for (int i = 0; i < 4; ++i)
            out[i] = c[i];
        return true;
    }
    if (node.IsSequence() && static_cast<int>(node.size()) == size) {
        for (int i = 0; i < size; ++i)
            if (!readScalar(node[i], out[i], what, "a number")) return false;
        return true;
    }
    m_file.problem(node, fmt::format("{} expects a list of {} numbers{}, not {}", what, size,
                                     colour ? " or a colour \"#RRGGBB\"" : "", shown(node)));
    return false;
}

void FieldReader::readValue(const YAML::Node& node, void* value, const FieldType& type,
                            const std::string& what) {
    switch (type.kind) {
    case FieldKind::Bool:
        readScalar(node, *static_cast<bool*>(value), what, "true or false");
        break;
    case FieldKind::Int:
        readScalar(node, *static_cast<int*>(value), what, "a whole number");
        break;
    case FieldKind::Int64:
        readScalar(node, *static_cast<int64_t*>(value), what, "a whole number");
        break;
    case FieldKind::Float:
        readScalar(node, *static_cast<float*>(value), what, "a number");
        break;
    case FieldKind::String:
        // An empty value means an empty text here; `readScalar` would refuse it because a null
        // node is no scalar.
        if (node.IsNull()) {
            static_cast<std::string*>(value)->clear();
        } else {
            readScalar(node, *static_cast<std::string*>(value), what, "a text");
        }
        break;
    case FieldKind::Vec2: {
        vec2 v;
        if (readVector(node, &v.x, 2, what)) *static_cast<vec2*>(value) = v;
        break;
    }
    case FieldKind::Vec3: {
        vec3 v;
        if (readVector(node, &v.x, 3, what)) *static_cast<vec3*>(value) = v;
        break;
    }
    case FieldKind::Vec4: {
        vec4 v;
        if (readVector(node, &v.x, 4, what, true)) *static_cast<vec4*>(value) = v;
        break;
    }
    case FieldKind::Quat: {
        vec3 degrees;
        if (readVector(node, &degrees.x, 3, what)) *static_cast<quat*>(value) = eulerToQuat(degrees);
        break;
    }
    case FieldKind::Enum: {
        if (node.IsScalar()) {
            const std::string& text = node.Scalar();
            const auto& names = type.enumNames;
            // Names are tried before numbers. The position in the list is what gets set, so with
            // the names Left, Center, Right both `Right` and `2` pass 2 to `setEnum`.
            if (const auto found = std::find(names.begin(), names.end(), text); found != names.end()) {
                type.setEnum(value, found - names.begin());
                break;
            }
            try {
                type.setEnum(value, node.as<int64_t>());
                break;
            } catch (const YAML::Exception&) {
            }
        }
        std::string choices;
        for (std::string_view name : type.enumNames)
            choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
        m_file.problem(node, choices.empty() ? fmt::format("{} expects a number, not {}", what, shown(node))
                                             : fmt::format("{} has no value {} (it takes: {})", what,
                                                           shown(node), choices));
        break;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
        const bool none = node.IsNull() || (node.IsScalar() && node.Scalar().empty());
        if (!none && !node.IsScalar()) {
            m_file.problem(node, fmt::format("{} expects a path to an object, not {}", what, shown(node)));
            break;
        }
        // Cleared before anything else can go wrong: an empty value written over an earlier target
        // removes it, and a path that later finds nothing leaves null rather than the old target.
        if (type.kind == FieldKind::ObjectRef) {
            *static_cast<Ref<Object>*>(value) = nullptr;
        } else {
            type.setComponent(value, nullptr);
        }
        if (none) break;
        if (!m_refs) {
            m_file.problem(node,
                           fmt::format("{} refers to an object, which only templates and scenes hold", what));
            break;
        }
        // The slot's address is stored, so the field must not move before the reference is
        // resolved. The line is stored as a number because the node is not kept.
        m_refs->push_back(
            PendingRef{m_owner, m_field, value, &type, node.Scalar(), what, ContentFile::lineOf(node)});
        break;
    }
    case FieldKind::Resource: {
        if (node.IsNull()) {
            type.setResource(value, nullptr);
            break;
        }
        std::string path;
        if (!readScalar(node, path, what, "a resource path")) break;
        const std::type_info& resourceType = *type.resourceType;
        const std::string label = resources::typeLabel(resourceType);
        if (!Resources::exists(resourceType, path)) {
            m_file.problem(node, fmt::format("{}: there is no {} '{}'", what, label, path));
            break;
        }
        // A resource that is still loading further up the call chain would be asked for again
        // without end, so the cycle is caught before `load` is called.
        const auto& loading = resources::loadingPaths(resourceType);
        if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
            m_file.problem(node,
                           fmt::format("{}: {} '{}' is still being loaded (a cycle)", what, label, path));
            break;
        }
        // The error count tells whether the load explained its own failure. If it goes from 3 to
        // 4, the cause is in the log already and this file just fails; if it stays at 3, the
        // problem is told here.
        const size_t errorsBefore = log::count(log::Level::Error);
        std::shared_ptr<Resource> resource = Resources::load(resourceType, path);
        if (!resource && log::count(log::Level::Error) != errorsBefore) {
            m_file.failQuietly(); // the resource's own file told what is wrong with it
        } else if (!resource) {
            m_file.problem(node, fmt::format("{}: {} '{}' could not be loaded", what, label, path));
        } else if (!type.setResource(value, std::move(resource))) {
            m_file.problem(node, fmt::format("{}: '{}' is not of the kind this field holds", what, path));
        }
        break;
    }
    case FieldKind::Record:
        readMap(
            node, [&](Fields& fields) { type.describeRecord(value, fields); }, what);
        break;
    case FieldKind::List: {
        if (node.IsNull()) {
            type.resize(value, 0);
            break;
        }
        if (!node.IsSequence()) {
            m_file.problem(node, fmt::format("{} expects a list, not {}", what, shown(node)));
            break;
        }
        // The list gets its final length before the first element is read, because references
        // inside the elements store element addresses, and a later resize could move them.
        type.resize(value, node.size());
        for (size_t i = 0; i < node.size(); ++i)
            readValue(node[i], type.at(value, i), *type.element, fmt::format("{}[{}]", what, i));
        break;
    }
    }
}

// ---- content files ------------------------------------------------------------------------------

bool Resources::readFields(const LoadRequest& request, const std::function<void(Fields&)>& describe) {
    ContentFile file(request.file);
    const std::optional<YAML::Node> document = file.parse();
    if (!document) return false;
    FieldReader reader(file, nullptr);
    reader.readMap(*document, describe, request.path);
    // Fields read before a problem keep their new values, so after false the described object may
    // be half filled.
    return !file.failed();
}

// Follows a path such as `desks[1].price` through the document: key `desks`, then index 1, then
// key `price`. It stops at the first step that does not fit and answers the line of the deepest
// node reached, so `desks[9]` in a list of three gives the line of `desks`. A file that does not
// parse gives 1.
int Resources::lineOf(const LoadRequest& request, std::string_view where) {
    ContentFile file(request.file);
    const std::optional<YAML::Node> document = file.parse();
    if (!document) return 1;
    // Lookups go through a const node: yaml-cpp adds a missing key to a non-const map it is asked
    // about. And `node = other` would write into the document: `reset` moves the node instead.
    YAML::Node node = *document;
    size_t at = 0;
    while (at < where.size()) {
        const YAML::Node current = node;
        if (where[at] == '[') {
            const size_t close = where.find(']', at);
            size_t index = 0;
            if (close == std::string_view::npos ||
                std::from_chars(where.data() + at + 1, where.data() + close, index).ec != std::errc{} ||
                !current.IsSequence() || index >= current.size())
                break;
            node.reset(current[index]);
            at = close + 1;
        } else {
            // The dot is skipped here rather than after an index, so `a.b` and `a[0].b` take the
            // same route.
            if (where[at] == '.') ++at;
            const size_t end = std::min(where.find_first_of(".[", at), where.size());
            const std::string key(where.substr(at, end - at));
            if (!current.IsMap() || !current[key]) break;
            node.reset(current[key]);
            at = end;
        }
    }
    return ContentFile::lineOf(node);
}

} // namespace engine
