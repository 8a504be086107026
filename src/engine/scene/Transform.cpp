/*
 * Keeps each object's local pose and its place in the tree, and derives world values from them.
 * Local setters mark the subtree dirty, and localToWorld rebuilds its cached matrix on the next
 * read; world setters convert to local values first. Reparenting also updates the world's roots
 * list, the scene and the activity of the moved object, so it can run component hooks.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldInternals.h"

#include <algorithm>

namespace engine {

// Descends even when already dirty, so the version of every descendant rises with each change
// above it.
void Transform::markDirty() {
    m_dirty = true;
    ++m_version;
    for (Transform* child : m_children)
        child->markDirty();
}

void Transform::setLocalPosition(vec3 position) {
    m_localPosition = position;
    markDirty();
}

void Transform::setLocalRotation(quat rotation) {
    m_localRotation = glm::normalize(rotation);
    markDirty();
}

void Transform::setLocalScale(vec3 scale) {
    m_localScale = scale;
    markDirty();
}

void Transform::setLocalPose(vec3 position, quat rotation) {
    m_localPosition = position;
    m_localRotation = glm::normalize(rotation);
    markDirty();
}

const mat4& Transform::localToWorld() const {
    if (m_dirty) {
        // Scaling the rotation's columns applies scale first, then rotation, then translation.
        // Example without rotation: local scale 2 and position (1, 0, 0) under an unscaled parent
        // at (10, 0, 0) take point (1, 0, 0) to 2, then 3, then 13 on x.
        mat4 local = glm::mat4_cast(m_localRotation);
        local[0] *= m_localScale.x;
        local[1] *= m_localScale.y;
        local[2] *= m_localScale.z;
        local[3] = vec4(m_localPosition, 1);
        m_localToWorld = m_parent ? m_parent->localToWorld() * local : local;
        m_dirty = false;
    }
    return m_localToWorld;
}

vec3 Transform::position() const {
    return vec3(localToWorld()[3]);
}

// Multiplies local rotations up the chain rather than reading the matrix, whose columns also carry
// scale.
quat Transform::rotation() const {
    quat r = m_localRotation;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        r = p->m_localRotation * r;
    return r;
}

vec3 Transform::lossyScale() const {
    const mat4& m = localToWorld();
    // Lengths carry no sign, so a scale of -2 reads as 2.
    return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

void Transform::setPosition(vec3 position) {
    setLocalPosition(m_parent ? m_parent->inverseTransformPoint(position) : position);
}

void Transform::setRotation(quat rotation) {
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::setPose(vec3 position, quat rotation) {
    if (!m_parent) {
        setLocalPose(position, rotation);
        return;
    }
    setLocalPose(m_parent->inverseTransformPoint(position), glm::inverse(m_parent->rotation()) * rotation);
}

void Transform::translate(vec3 delta, bool inWorldSpace) {
    setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(vec3 degrees, bool inWorldSpace) {
    const quat turn = eulerToQuat(degrees);
    if (inWorldSpace) {
        setRotation(turn * rotation());
    } else {
        setLocalRotation(m_localRotation * turn);
    }
}

void Transform::lookAt(vec3 worldTarget, vec3 worldUp) {
    const vec3 direction = worldTarget - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    setRotation(lookRotation(direction, worldUp));
}

// A transform counts as a child of itself, which lets setParent refuse both self-parenting and
// cycles with one test.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

size_t Transform::siblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(size_t index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index applies to the list after removal: in A, B, C, moving A to 2 gives B, C, A, and 9
    // is clamped to the same place.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Empty and "." segments are skipped, so "a//b" equals "a/b" and an empty path returns this
// transform. The first sibling with a matching name is taken without backtracking: if only the
// second of two "arm" children has a "hand", "arm/hand" yields nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        const Transform* next = nullptr;
        for (const Transform* child : at->m_children) {
            if (child->m_owner.name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == m_parent) return true;
    if (parent && parent->isChildOf(*this)) return false;
    Object& self = m_owner;
    if (parent && parent->m_owner.isTemplate() != self.isTemplate()) return false;
    if (self.isDestroyed() && parent) return false;

    // World values are read before relinking, while the old parent chain still defines them.
    const vec3 worldPosition = position();
    const quat worldRotation = rotation();
    const vec3 worldScale = lossyScale();

    World::Internals* world = World::exists() ? &World::current().internals() : nullptr;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (world && self.isPlaced()) {
        std::erase(world->roots, &self);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else if (world && self.isPlaced()) {
        world->roots.push_back(&self);
    }

    if (keepWorldPose) {
        if (parent) {
            const vec3 parentScale = parent->lossyScale();
            m_localPosition = parent->inverseTransformPoint(worldPosition);
            m_localRotation = glm::normalize(glm::inverse(parent->rotation()) * worldRotation);
            // World scale 6 under a parent of scale 2 gives local 3; the lower bound prevents
            // division by zero under a flattened parent.
            m_localScale = worldScale / glm::max(parentScale, vec3(1e-6f));
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    m_dirty = false;
    markDirty();

    // A placed child under an unplaced parent would be in two worlds; follow the parent.
    Scene* scene = parent ? parent->m_owner.scene() : self.scene();
    if (parent && scene != self.scene()) self.setSceneRecursively(scene);
    const bool parentActive = parent ? parent->m_owner.activeInHierarchy() : self.isPlaced();
    // Runs last because its hooks may inspect the tree: links, pose and scene are settled by now.
    // Under an unplaced parent the scene has become null, which puts the subtree to sleep.
    self.updateActiveInHierarchy(parentActive);
    return true;
}

} // namespace engine
