/// A scene object: a name, a layer, a tag, an active flag, a transform and components.
///
/// Objects live in a scene of the world, or in a template (then they never wake and serve only
/// as the source of clones). Create with `Object::create` or by cloning; end with `destroy`.
#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Scene;

/// A set of layers, bit n for layer n.
using LayerMask = uint32_t;
inline constexpr int LayerCount = 32;

class Object final : public Handled {
public:
    /// A new active object in the world's active scene (or under `parent`, at its origin).
    static Object* create(std::string name, Object* parent = nullptr);
    /// A copy of `source` and its whole subtree, named after it plus "(Clone)". References inside
    /// the copied tree point into the copy. The copy wakes here unless it is inactive.
    static Object* clone(const Object& source, Object* parent = nullptr);
    static Object* clone(const Object& source, vec3 position, quat rotation, Object* parent = nullptr);
    /// A name without the "(Clone)" copies add to it, however often it was copied.
    static std::string withoutClone(std::string name);

    /// An object in no scene yet, for builders of scenes and templates: it and the children given
    /// to it stay asleep until `place` puts it into the world, where they all wake in tree order.
    static Object* createUnplaced(std::string name);
    /// Puts an unplaced top-level object under `parent`, or at the top of the active scene.
    void place(Object* parent = nullptr);
    void place(Scene& scene);
    /// Turns an unplaced top-level object and its subtree into a template for good.
    void makeTemplate();
    bool isPlaced() const { return m_scene != nullptr; }

    ~Object() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    void setLayer(int layer);
    /// This object's layer and those of all its descendants.
    void setLayerRecursively(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Object* parent() const;
    Scene* scene() const { return m_scene; }
    /// Part of a template: never wakes, never updates.
    bool isTemplate() const { return m_isTemplate; }
    bool isDestroyed() const { return m_destroyPending; }
    /// This object or an ancestor is destroyed and goes at the end of the frame.
    bool isGoing() const override;

    /// A descendant by a "/"-separated path of names (inactive ones too); nullptr when none.
    Object* find(std::string_view path) const;

    // ---- components -----------------------------------------------------------------------------
    template <class T, class... Args> T* addComponent(Args&&... args) {
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Adds a component registered under `typeName`; nullptr (and a log line) when unknown.
    Component* addComponent(std::string_view typeName);
    Component* attach(std::unique_ptr<Component> component);

    template <class T> T* getComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) found.push_back(t);
        return found;
    }
    /// Depth first from this object; inactive objects only when `includeInactive`.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy && !m_isTemplate) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : m_transform.children())
            if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collect<T>(found, includeInactive);
        return found;
    }
    template <class T> T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // ---- messages -------------------------------------------------------------------------------
    /// Calls the named operation on every component of this object that declares it; returns
    /// how many did. Only active objects receive messages.
    int sendMessage(std::string_view name, const std::any& argument = {}) const;
    /// The same for this object and every active descendant.
    int broadcastMessage(std::string_view name, const std::any& argument = {}) const;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend void destroy(Object*, float);
    Object(std::string name, Scene* scene, bool isTemplate);

    template <class T> void collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy && !m_isTemplate) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) found.push_back(t);
        for (Transform* child : m_transform.children())
            child->object().collect<T>(found, includeInactive);
    }
    void updateActiveInHierarchy(bool parentActive);
    void setSceneRecursively(Scene* scene);

    size_t m_storeIndex = 0; // where the world keeps this object

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isTemplate = false;
    bool m_destroyPending = false;
    Scene* m_scene = nullptr;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T> T* Component::getComponent() const {
    return m_object->getComponent<T>();
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return m_object->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const {
    return m_object->getComponentInParent<T>();
}

} // namespace engine
