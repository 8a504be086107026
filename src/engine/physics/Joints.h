/// Joints hold a body to another body, or to where it stands in the world: `FixedJoint` welds,
/// `HingeJoint` lets it turn about one axis. A joint strained past its break force comes apart
/// and removes itself.
#pragma once

#include "engine/scene/Component.h"

#include <limits>
#include <memory>

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsScene;
}

/// The base of the joints: the body on the joint's object, held to `connectedBody` (or the world).
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    /// The other body; empty holds this body to the world.
    Rigidbody* connectedBody() const { return m_connectedBody.get(); }
    void setConnectedBody(Rigidbody* body);
    /// Where the joint sits, in this object's local space.
    vec3 anchor() const { return m_anchor; }
    void setAnchor(vec3 local);
    /// The hinge's axis in this object's local space.
    vec3 axis() const { return m_axis; }
    void setAxis(vec3 local);
    /// Newtons above which the joint breaks; infinite by default.
    float breakForce() const { return m_breakForce; }
    void setBreakForce(float newtons);
    /// Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return m_enableCollision; }
    void setEnableCollision(bool enable);
    bool isBroken() const { return m_broken; }

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

protected:
    /// Builds the constraint between the two bodies (`b` is the world's fixed body when there is
    /// no connected body); the frames are given in each body's own frame.
    struct Frames {
        vec3 pivotA{0}, pivotB{0};
        quat rotationA{1, 0, 0, 0}, rotationB{1, 0, 0, 0};
    };
    virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const Frames& frames) const = 0;
    void changed();
    /// The constraint in the scene now, or nullptr.
    btTypedConstraint* constraint() const { return m_constraint.get(); }

private:
    friend class physics::PhysicsScene;
    Ref<Rigidbody> m_connectedBody;
    vec3 m_anchor{0};
    vec3 m_axis{1, 0, 0};
    float m_breakForce = std::numeric_limits<float>::infinity();
    bool m_enableCollision = false;
    bool m_broken = false;

    // Kept by the physics scene.
    std::unique_ptr<btTypedConstraint> m_constraint;
    Rigidbody* m_builtA = nullptr;
    Rigidbody* m_builtB = nullptr;
    bool m_pending = false;
};

/// Welds the body to the other one (or the world) as they stand when the joint is made.
class FixedJoint : public Joint {
public:
    void describe(Fields& fields) override { Joint::describe(fields); }

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                      const Frames& frames) const override;
};

/// Lets the body turn only about `axis` through `anchor`, optionally between two angles.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return m_useLimits; }
    /// Degrees from the pose at which the joint was made, `min` <= 0 <= `max`.
    float minAngle() const { return m_minAngle; }
    float maxAngle() const { return m_maxAngle; }
    void setLimits(bool use, float minDegrees = 0, float maxDegrees = 0);
    /// Degrees turned from the pose at which the joint was made.
    float angle() const;

    void describe(Fields& fields) override;

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                      const Frames& frames) const override;

private:
    bool m_useLimits = false;
    float m_minAngle = 0;
    float m_maxAngle = 0;
};

} // namespace engine
