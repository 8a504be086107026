/// What a component hears about a contact after a physics step: the other collider and body,
/// the touching points and how hard the two met. Valid only inside the notice it came with.
#pragma once

#include "engine/base/Maths.h"

#include <span>

namespace engine {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
    /// On the other collider's surface.
    vec3 point{0};
    /// Unit vector from the other collider towards this one: the way this side is pushed.
    vec3 normal{0};
    /// Gap between the surfaces in world units; negative while they overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    /// The other side of the contact.
    Collider* collider = nullptr;
    /// The other collider's body; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// This side's collider (a part of this object's body, or this object's own).
    Collider* thisCollider = nullptr;
    /// The other side's velocity minus this side's at the end of the step, units per second.
    vec3 relativeVelocity{0};
    /// Total impulse the solver applied to this side in the step, newton seconds.
    vec3 impulse{0};
    std::span<const ContactPoint> contacts;

    Object& object() const;
};

} // namespace engine
