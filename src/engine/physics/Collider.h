/// The base of every 3D collider: a shape on an object that bodies bump into, queries find and
/// triggers notice.
///
/// A collider belongs to the nearest enabled `Rigidbody` on its object or above it; several
/// colliders under one body move as one compound. Without a body it is static, and follows its
/// transform when game code moves it. A trigger notices what enters it but stops nothing.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics {
struct Actor;
class PhysicsScene;
} // namespace physics

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger);
    /// Friction coefficient, 0 (ice) and up; two touching colliders use the average of theirs.
    float friction() const { return m_friction; }
    void setFriction(float friction);
    /// 0 (no bounce) to 1 (keeps all its speed); two touching colliders use the average.
    float bounciness() const { return m_bounciness; }
    void setBounciness(float bounciness);

    /// The body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;
    /// The world-space box around the shape; empty (at the object's position) while disabled.
    Bounds bounds() const;
    vec3 closestPointOnBounds(vec3 point) const { return bounds().closestPoint(point); }
    /// The point of the shape itself nearest to `point`; `point` when it lies inside.
    vec3 closestPoint(vec3 point) const;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

protected:
    /// The shape with the object's world `scale` applied (`forBody`: it will move with a body),
    /// placed by `offset` (world units along the object's axes, scale applied) and `rotation`.
    struct Shape {
        std::unique_ptr<btCollisionShape> shape;
        vec3 offset{0};
        quat rotation{1, 0, 0, 0};
        float volume = 0; // for sharing out a body's mass, units³
        vec3 centroid{0}; // the middle of its mass in the shape's own frame
    };
    virtual Shape makeShape(vec3 scale, bool forBody) const = 0;
    /// Tells the physics scene that the shape's settings changed.
    void shapeChanged();
    /// What stands for this collider in the physics scene; nullptr while it is not in one.
    physics::Actor* actor() const { return m_actor; }

private:
    friend class physics::PhysicsScene;
    friend struct physics::Actor;
    const Shape& queryShape(Shape& temporary) const;

    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0;

    // Kept by the physics scene.
    Shape m_shape;
    bool m_shapeBuilt = false;
    vec3 m_builtScale{1};
    std::unique_ptr<physics::Actor> m_ownActor; // static, trigger and controller colliders
    physics::Actor* m_actor = nullptr;          // the actor it is part of (its own or its body's)
    int m_part = -1;                            // index among its body's parts
    bool m_pending = false;                     // waiting to be placed into the scene
};

} // namespace engine
