/// An upright capsule that game code walks through the world with `move`: it stops at what it
/// meets and slides along it, climbs steps and gentle slopes, and reports where it touched.
///
/// It is a collider too: bodies bump into it, triggers notice it, queries find it. It pushes
/// nothing by itself.
#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

/// Where the last `move` touched something. Combine with `|`.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) | uint8_t(b));
}
constexpr bool any(CollisionFlags set, CollisionFlags of) {
    return (uint8_t(set) & uint8_t(of)) != 0;
}

class CharacterController : public Collider {
public:
    /// Moves by `displacement` (world units), sliding along up to three surfaces on the way.
    CollisionFlags move(vec3 displacement);
    /// The last move touched ground below.
    bool isGrounded() const { return any(m_flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return m_flags; }
    /// The last move's displacement over the frame time, units per second.
    vec3 velocity() const { return m_velocity; }

    /// Local offset of the capsule's middle from the object's origin.
    vec3 center() const { return m_center; }
    void setCenter(vec3 center);
    float height() const { return m_height; }
    void setHeight(float height);
    float radius() const { return m_radius; }
    void setRadius(float radius);
    /// Steepest ground it walks up, degrees from level; steeper slopes stop it like walls.
    float slopeLimit() const { return m_slopeLimit; }
    void setSlopeLimit(float degrees) { m_slopeLimit = degrees; }
    /// Tallest step it climbs without being told, world units.
    float stepOffset() const { return m_stepOffset; }
    void setStepOffset(float height) { m_stepOffset = height; }
    /// The gap it keeps from what it touches, world units.
    float skinWidth() const { return m_skinWidth; }
    void setSkinWidth(float width) { m_skinWidth = width; }
    /// Moves shorter than this are skipped, world units.
    float minMoveDistance() const { return m_minMoveDistance; }
    void setMinMoveDistance(float distance) { m_minMoveDistance = distance; }

    void describe(Fields& fields) override;

protected:
    Shape makeShape(vec3 scale, bool forBody) const override;

private:
    vec3 m_center{0};
    float m_height = 2;
    float m_radius = 0.5f;
    float m_slopeLimit = 45;
    float m_stepOffset = 0.3f;
    float m_skinWidth = 0.08f;
    float m_minMoveDistance = 0.001f;
    CollisionFlags m_flags = CollisionFlags::None;
    vec3 m_velocity{0};
};

} // namespace engine
