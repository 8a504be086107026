/// Poses and the conversions between the engine's maths and Bullet's, for the physics sources
/// only. A body's Bullet origin is its centre of mass; its object's origin may lie elsewhere.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Transform.h"

#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace engine::physics {

inline btVector3 toBt(vec3 v) {
    return {v.x, v.y, v.z};
}
inline vec3 toVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline quat toQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(vec3 position, quat rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

/// The shortest rotation that turns unit vector `from` onto unit vector `to`.
inline quat rotationBetween(vec3 from, vec3 to) {
    const float d = glm::dot(from, to);
    if (d > 0.999999f) return quat(1, 0, 0, 0);
    if (d < -0.999999f) {
        vec3 axis = glm::cross(vec3(1, 0, 0), from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(vec3(0, 1, 0), from);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    const vec3 c = glm::cross(from, to);
    return glm::normalize(quat(1 + d, c.x, c.y, c.z));
}

/// Where an object stands, without its scale.
struct Pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    friend bool operator==(const Pose&, const Pose&) = default;
};

inline Pose poseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

/// The object's pose from its Bullet body's, whose origin is the centre of mass (given in the
/// object's axes).
inline Pose objectPose(const btTransform& body, vec3 centerOfMass) {
    const quat r = toQuat(body.getRotation());
    return {toVec3(body.getOrigin()) - r * centerOfMass, r};
}
/// The Bullet body's pose for an object pose: the inverse of `objectPose`.
inline btTransform bodyPose(const Pose& object, vec3 centerOfMass) {
    return toBt(object.position + object.rotation * centerOfMass, object.rotation);
}

/// Whether a unit quaternion turns nothing (either sign).
inline bool isIdentity(quat q) {
    return std::abs(std::abs(q.w) - 1.0f) < 1e-6f;
}

} // namespace engine::physics
