/*
 * Builds, places, activates, messages and clones scene objects. A new object has no scene; placing
 * it sets the scene through its subtree, then updateActiveInHierarchy wakes components from the
 * top down. That activity is cached per object, and placing, reparenting and setActive all pass
 * through the same update. Cloning assembles a sleeping copy, redirects its references and places
 * it last, so hooks meet a finished tree.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/WorldInternals.h"

#include <unordered_map>

namespace engine {

Object::Object(std::string name, Scene* scene, bool isTemplate)
    : m_name(std::move(name)), m_isTemplate(isTemplate), m_scene(scene) {}

Object::~Object() = default;

Object* Object::create(std::string name, Object* parent) {
    World& world = World::current();
    Object* object =
        world.internals().add(std::unique_ptr<Object>(new Object(std::move(name), nullptr, false)));
    if (parent) {
        object->place(parent);
    } else {
        object->place(*world.activeScene());
    }
    return object;
}

Object* Object::createUnplaced(std::string name) {
    return World::current().internals().add(
        std::unique_ptr<Object>(new Object(std::move(name), nullptr, false)));
}

void Object::place(Object* parent) {
    if (parent) {
        if (parent->isTemplate() || !parent->isPlaced()) {
            // Building inside another unplaced tree: just hang it there.
            m_transform.setParent(&parent->m_transform, false);
            return;
        }
        setSceneRecursively(parent->scene());
        m_transform.setParent(&parent->m_transform, false);
        return;
    }
    place(*World::current().activeScene());
}

void Object::place(Scene& scene) {
    // Does nothing for an object that is already placed, is a template or hangs under a parent,
    // since only a top-level object may enter the roots list.
    if (isPlaced() || m_isTemplate || m_transform.parent()) return;
    // The scene comes first because updateActiveInHierarchy treats an object without one as
    // inactive. The roots entry also precedes any hooks that update runs.
    setSceneRecursively(&scene);
    World::current().internals().roots.push_back(this);
    updateActiveInHierarchy(true);
}

// Marks the whole subtree, since setParent refuses to join a template with a non-template. Ignored
// once the object is placed.
void Object::makeTemplate() {
    if (isPlaced()) return;
    m_isTemplate = true;
    for (Transform* child : m_transform.children())
        child->object().makeTemplate();
}

void Object::setSceneRecursively(Scene* scene) {
    m_scene = scene;
    for (Transform* child : m_transform.children())
        child->object().setSceneRecursively(scene);
}

bool Object::isGoing() const {
    for (const Object* o = this; o; o = o->parent())
        if (o->m_destroyPending) return true;
    return false;
}

Object* Object::parent() const {
    return m_transform.parent() ? &m_transform.parent()->object() : nullptr;
}

void Object::setLayer(int layer) {
    // Valid layers are 0 to 31, so 32 or -1 leaves the old one. An unchanged layer returns too,
    // without notifying the systems.
    if (layer < 0 || layer >= LayerCount || layer == m_layer) return;
    m_layer = layer;
    if (isPlaced() && World::exists()) {
        for (const auto& system : World::current().systems())
            system->layerChanged(*this);
    }
}

void Object::setLayerRecursively(int layer) {
    setLayer(layer);
    for (Transform* child : m_transform.children())
        child->object().setLayerRecursively(layer);
}

void Object::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    const Object* p = parent();
    // With no parent, being placed stands in for an active parent, so an unplaced object only
    // records its flag until it is placed.
    updateActiveInHierarchy(p ? p->m_activeInHierarchy : isPlaced());
}

// Recomputes the cached activity, notifies components if it changed, then descends. Example: A is
// inactive and its child B has its own flag set; activating A wakes A's components, then calls B
// with true, and B's wake after them.
void Object::updateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && m_activeSelf && isPlaced() && !m_isTemplate;
    if (active == m_activeInHierarchy) {
        // Children may still differ (a newly parented subtree); settle them.
        for (size_t i = 0; i < m_transform.childCount(); ++i)
            m_transform.child(i).object().updateActiveInHierarchy(active);
        return;
    }
    m_activeInHierarchy = active;
    World::Internals& world = World::current().internals();
    const Ref<Object> self(this);
    // Hooks may add or remove components and children: walk by index, re-checking.
    for (size_t i = 0; i < m_components.size() && self; ++i) {
        Component& c = *m_components[i];
        if (c.m_destroyPending) continue;
        if (active) {
            // A hook has switched the object off again, and that nested call has already dealt
            // with the components; going on would enable them in an inactive object.
            if (!m_activeInHierarchy) break;
            if (!c.m_awoken) {
                world.wake(c);
            } else if (c.m_enabled) {
                world.notifyEnabled(c);
            }
        } else {
            if (m_activeInHierarchy) break;
            world.notifyDisabled(c);
            world.stopRoutinesOf(c);
        }
    }
    if (!self) return;
    // Handles rather than raw pointers, because waking one child may destroy or move its siblings.
    // Children gone or reparented are skipped below, and the rest get the current flag, which a
    // hook may have changed since `active` was computed.
    std::vector<Ref<Object>> children;
    children.reserve(m_transform.childCount());
    for (Transform* child : m_transform.children())
        children.emplace_back(&child->object());
    for (const Ref<Object>& child : children) {
        if (Object* c = child.get(); c && c->parent() == this)
            c->updateActiveInHierarchy(m_activeInHierarchy);
    }
}

Object* Object::find(std::string_view path) const {
    Transform* t = m_transform.find(path);
    return t ? &t->object() : nullptr;
}

Component* Object::addComponent(std::string_view typeName) {
    std::unique_ptr<Component> component = ComponentTypes::make(typeName);
    if (!component) {
        log::error("unknown component type '{}' on '{}'", typeName, m_name);
        return nullptr;
    }
    return attach(std::move(component));
}

Component* Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_object = this;
    m_components.push_back(std::move(component));
    // Waking comes last, so hooks find the owner set and the component in the list. In an inactive
    // object the wake is left to updateActiveInHierarchy.
    if (m_activeInHierarchy) World::current().internals().wake(*c);
    return c;
}

int Object::sendMessage(std::string_view name, const std::any& argument) const {
    if (!m_activeInHierarchy) return 0;
    int taken = 0;
    // A handler may destroy this object or add components, so the handle and the size are checked
    // before each step. The cast is there because Ref takes a non-const target.
    const Ref<Object> self(const_cast<Object*>(this));
    for (size_t i = 0; i < m_components.size() && self; ++i) {
        Component& c = *m_components[i];
        if (c.m_destroyPending) continue;
        if (const Operation* op = ComponentTypes::findOperation(c, name)) {
            op->invoke(c, argument);
            ++taken;
        }
    }
    return taken;
}

int Object::broadcastMessage(std::string_view name, const std::any& argument) const {
    if (!m_activeInHierarchy) return 0;
    int taken = sendMessage(name, argument);
    std::vector<Ref<Object>> children;
    for (Transform* child : m_transform.children())
        children.emplace_back(&child->object());
    for (const Ref<Object>& child : children)
        if (Object* c = child.get()) taken += c->broadcastMessage(name, argument);
    return taken;
}

// ---- cloning ------------------------------------------------------------------------------------

namespace {

// Copies depth first into an unplaced tree, recording each source object and component with its
// twin. Component fields wait for a later pass, since one may refer to a twin that does not exist
// yet.
Object* copyTree(const Object& source, Object* copyParent,
                 std::unordered_map<const Object*, Object*>& objects,
                 std::vector<std::pair<Component*, Component*>>& components) {
    Object* copy = Object::createUnplaced(source.name());
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    if (!source.activeSelf()) copy->setActive(false);
    const Transform& from = source.transform();
    copy->transform().setLocalPose(from.localPosition(), from.localRotation());
    copy->transform().setLocalScale(from.localScale());
    objects[&source] = copy;
    for (const auto& component : source.components()) {
        if (component->isDestroyed()) continue;
        std::unique_ptr<Component> twin = ComponentTypes::makeLike(*component);
        if (!twin) {
            log::error("cannot clone '{}': its component {} is not registered", source.name(),
                       ComponentTypes::nameOf(*component));
            continue;
        }
        twin->setEnabled(component->enabled());
        Component* placed = copy->attach(std::move(twin));
        components.emplace_back(component.get(), placed);
    }
    if (copyParent) copy->transform().setParent(&copyParent->transform(), false);
    for (const Transform* child : from.children())
        copyTree(child->object(), copy, objects, components);
    return copy;
}

constexpr std::string_view CloneSuffix = "(Clone)";

Object* cloneInto(const Object& source, Object* parent, const vec3* position, const quat* rotation) {
    std::unordered_map<const Object*, Object*> objects;
    std::vector<std::pair<Component*, Component*>> components;
    Object* copy = copyTree(source, nullptr, objects, components);
    copy->setName(source.name() + std::string(CloneSuffix));

    std::unordered_map<const Component*, Component*> componentMap;
    for (const auto& [from, to] : components)
        componentMap[from] = to;
    // Targets outside the copied tree are returned unchanged, so references to shared objects
    // still point at them. The lambdas capture local maps by reference, so this CloneMap must not
    // outlive the function.
    CloneMap map;
    map.object = [&objects](Object* o) -> Object* {
        const auto found = objects.find(o);
        return found == objects.end() ? o : found->second;
    };
    map.component = [&componentMap](Component* c) -> Component* {
        const auto found = componentMap.find(c);
        return found == componentMap.end() ? c : found->second;
    };
    for (const auto& [from, to] : components)
        copyFields(*from, *to, map);

    if (position && rotation) {
        // Set the pose before placing: creation hooks must see where the copy stands.
        if (parent) {
            const Transform& p = parent->transform();
            // The requested pose is in world space, but the copy stores one relative to its
            // parent. With an unscaled, unrotated parent at (10, 0, 0), position (12, 0, 0)
            // becomes local (2, 0, 0).
            copy->transform().setLocalPose(p.inverseTransformPoint(*position),
                                           glm::inverse(p.rotation()) * *rotation);
        } else {
            copy->transform().setLocalPose(*position, *rotation);
        }
    }
    copy->place(parent);
    return copy;
}

} // namespace

Object* Object::clone(const Object& source, Object* parent) {
    return cloneInto(source, parent, nullptr, nullptr);
}

Object* Object::clone(const Object& source, vec3 position, quat rotation, Object* parent) {
    return cloneInto(source, parent, &position, &rotation);
}

std::string Object::withoutClone(std::string name) {
    // Searches from the start after each removal, so "Box(Clone)(Clone)" becomes "Box". The text
    // is removed wherever it stands, not only at the end.
    for (size_t at = name.find(CloneSuffix); at != std::string::npos; at = name.find(CloneSuffix))
        name.erase(at, CloneSuffix.size());
    return name;
}

} // namespace engine
