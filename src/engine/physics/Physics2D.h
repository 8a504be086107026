/// Flat colliders on the XY plane of their object's transform and the two questions asked of
/// them: which collider lies under a point, and which touches a circle. World z is ignored.
///
/// No bodies move here; the game uses these for touch areas (the joystick's grab area).
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// The base of the 2D colliders: a shape at `offset` in the object's local XY plane.
class Collider2D : public Component {
public:
    vec2 offset() const { return m_offset; }
    void setOffset(vec2 offset) { m_offset = offset; }
    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger) { m_isTrigger = trigger; }

    /// Whether the world point (x, y) lies on the shape.
    virtual bool overlapsPoint(vec2 point) const = 0;
    /// Whether the circle touches the shape.
    virtual bool overlapsCircle(vec2 center, float radius) const = 0;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    vec2 m_offset{0};
    bool m_isTrigger = false;
};

class BoxCollider2D : public Collider2D {
public:
    /// Full side lengths in local units.
    vec2 size() const { return m_size; }
    void setSize(vec2 size) { m_size = size; }

    bool overlapsPoint(vec2 point) const override;
    bool overlapsCircle(vec2 center, float radius) const override;
    void describe(Fields& fields) override;

private:
    vec2 m_size{1};
};

class CircleCollider2D : public Collider2D {
public:
    /// Scaled by the larger of the object's x and y scale.
    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    bool overlapsPoint(vec2 point) const override;
    bool overlapsCircle(vec2 center, float radius) const override;
    void describe(Fields& fields) override;

private:
    float m_radius = 0.5f;
};

class Physics2D {
public:
    /// The first enabled collider, in the order they were enabled, under the point; nullptr if none.
    static Collider2D* overlapPoint(vec2 point, LayerMask mask = ~LayerMask{0});
    static std::vector<Collider2D*> overlapPointAll(vec2 point, LayerMask mask = ~LayerMask{0});
    /// The first enabled collider touching the circle; nullptr if none.
    static Collider2D* overlapCircle(vec2 center, float radius, LayerMask mask = ~LayerMask{0});
    static std::vector<Collider2D*> overlapCircleAll(vec2 center, float radius,
                                                     LayerMask mask = ~LayerMask{0});
};

} // namespace engine
