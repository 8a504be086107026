/// Where an object is: its pose relative to its parent, and the hierarchy of objects.
///
/// Positions are world units, rotations quaternions (Euler angles in degrees about z, x, y).
/// World values are cached and recomputed when the object or an ancestor moves.
#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return m_owner; }

    vec3 localPosition() const { return m_localPosition; }
    quat localRotation() const { return m_localRotation; }
    vec3 localScale() const { return m_localScale; }
    vec3 localEulerAngles() const { return quatToEuler(m_localRotation); }
    void setLocalPosition(vec3 position);
    void setLocalRotation(quat rotation);
    void setLocalEulerAngles(vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
    void setLocalScale(vec3 scale);
    void setLocalPose(vec3 position, quat rotation);

    vec3 position() const;
    quat rotation() const;
    vec3 eulerAngles() const { return quatToEuler(rotation()); }
    /// The world scale, ignoring shear.
    vec3 lossyScale() const;
    void setPosition(vec3 position);
    void setRotation(quat rotation);
    void setEulerAngles(vec3 degrees) { setRotation(eulerToQuat(degrees)); }
    void setPose(vec3 position, quat rotation);

    vec3 forward() const { return rotation() * vec3{0, 0, 1}; }
    vec3 right() const { return rotation() * vec3{1, 0, 0}; }
    vec3 up() const { return rotation() * vec3{0, 1, 0}; }

    const mat4& localToWorld() const;
    mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    vec3 transformPoint(vec3 local) const { return vec3(localToWorld() * vec4(local, 1)); }
    vec3 inverseTransformPoint(vec3 world) const { return vec3(worldToLocal() * vec4(world, 1)); }
    vec3 transformDirection(vec3 local) const { return rotation() * local; }
    vec3 inverseTransformDirection(vec3 world) const { return glm::inverse(rotation()) * world; }

    void translate(vec3 delta, bool inWorldSpace = false);
    /// Turns by Euler degrees, about the local axes unless `inWorldSpace`.
    void rotate(vec3 degrees, bool inWorldSpace = false);
    void lookAt(vec3 worldTarget, vec3 worldUp = {0, 1, 0});

    // Hierarchy
    Transform* parent() const { return m_parent; }
    /// Reparents; keeps the world pose when `keepWorldPose`, else keeps the local values.
    /// Refused (false) when it would make a cycle or cross between a template and a scene.
    bool setParent(Transform* parent, bool keepWorldPose = true);
    size_t childCount() const { return m_children.size(); }
    Transform& child(size_t index) const { return *m_children[index]; }
    const std::vector<Transform*>& children() const { return m_children; }
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    Transform& root();
    const Transform& root() const { return const_cast<Transform*>(this)->root(); }
    bool isChildOf(const Transform& ancestor) const;
    /// A descendant by a "/"-separated path of names; inactive ones too. nullptr when none.
    Transform* find(std::string_view path) const;

    /// Bumps whenever the world pose may have changed; lets caches (physics, culling) skip work.
    uint32_t version() const { return m_version; }

private:
    friend class Object;
    friend class World;
    void markDirty();

    Object& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    vec3 m_localPosition{0};
    quat m_localRotation{1, 0, 0, 0};
    vec3 m_localScale{1};
    mutable mat4 m_localToWorld{1};
    mutable bool m_dirty = true;
    uint32_t m_version = 0;
};

} // namespace engine
