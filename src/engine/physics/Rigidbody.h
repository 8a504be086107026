/// A body that the physics step moves: mass, velocity, forces, sleeping, kinematic driving.
///
/// The body takes in the colliders on its object and its children (down to any child body).
/// Between steps the object is drawn interpolated between the last two steps unless
/// `interpolate` is off; moving its transform from game code teleports the body there.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

namespace physics {
struct Actor;
class PhysicsScene;
} // namespace physics

/// How a push is taken. Force and Acceleration act over the next step; Impulse and
/// VelocityChange change the velocity at once. Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetection {
    Discrete,   // checked at each step's end position only
    Continuous, // fast bodies are swept from one step to the next and stop at what they meet
};
template <> struct EnumNames<CollisionDetection> {
    static constexpr std::string_view names[] = {"Discrete", "Continuous"};
};

/// Axes a body may not move along or turn about (world axes). Combine with `|`.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint8_t(a) | uint8_t(b));
}
constexpr bool any(RigidbodyConstraints set, RigidbodyConstraints of) {
    return (uint8_t(set) & uint8_t(of)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // ---- settings -----------------------------------------------------------------------------
    /// Kilograms, above 0.
    float mass() const { return m_mass; }
    void setMass(float kilograms);
    /// Linear drag per second: each step the velocity is divided by (1 + drag x step).
    float drag() const { return m_drag; }
    void setDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void setAngularDrag(float drag);
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool use);
    /// Moved only by its transform and `movePosition`; pushes dynamic bodies, is pushed by none.
    bool isKinematic() const { return m_isKinematic; }
    void setKinematic(bool kinematic);
    bool interpolate() const { return m_interpolate; }
    void setInterpolate(bool interpolate) { m_interpolate = interpolate; }
    RigidbodyConstraints constraints() const { return m_constraints; }
    void setConstraints(RigidbodyConstraints constraints);
    /// In the object's local space, unscaled units. Worked out from the colliders until set.
    vec3 centerOfMass() const;
    void setCenterOfMass(vec3 local);
    void resetCenterOfMass();
    vec3 worldCenterOfMass() const;
    /// Solver passes for the island of touching bodies this one is in (the island takes the most
    /// any of its bodies asks for); 0 takes `Physics::defaultSolverIterations`.
    int solverIterations() const;
    void setSolverIterations(int iterations);
    /// Mass-normalised kinetic energy (units²/s²) under which it may fall asleep; 0 keeps it awake.
    float sleepThreshold() const;
    void setSleepThreshold(float energy);
    /// Radians per second; faster spins are cut to it after each step.
    float maxAngularVelocity() const { return m_maxAngularVelocity; }
    void setMaxAngularVelocity(float radiansPerSecond) { m_maxAngularVelocity = radiansPerSecond; }
    /// Off: its colliders touch nothing (queries still find them).
    bool detectCollisions() const { return m_detectCollisions; }
    void setDetectCollisions(bool detect);
    CollisionDetection collisionDetection() const { return m_collisionDetection; }
    void setCollisionDetection(CollisionDetection mode);

    // ---- state --------------------------------------------------------------------------------
    /// Units per second.
    vec3 velocity() const;
    void setVelocity(vec3 velocity);
    /// Radians per second about each world axis.
    vec3 angularVelocity() const;
    void setAngularVelocity(vec3 radiansPerSecond);
    /// The object's pose as of the last step (its transform may show an interpolated one).
    vec3 position() const;
    quat rotation() const;
    /// The velocity of the body's material at a world point.
    vec3 pointVelocity(vec3 worldPoint) const;

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // ---- pushes -------------------------------------------------------------------------------
    void addForce(vec3 force, ForceMode mode = ForceMode::Force);
    /// `force` in the object's local axes.
    void addRelativeForce(vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes at a world point, so off-centre pushes also turn the body.
    void addForceAtPosition(vec3 force, vec3 position, ForceMode mode = ForceMode::Force);
    /// Newton metres about the world axes (VelocityChange: radians per second added).
    void addTorque(vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(vec3 torque, ForceMode mode = ForceMode::Force);
    /// A blast of `force` at `position`: applied at the point of the body's colliders nearest the
    /// blast, along the line from the blast to it, weakening linearly to nothing at `radius` (full
    /// everywhere when `radius` is 0). For the direction only, the blast is taken
    /// `upwardsModifier` units lower, which lifts what it throws. Nothing beyond `radius`.
    void addExplosionForce(float force, vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// Kinematic: moves there during the next step, pushing what is in the way. Dynamic: a teleport.
    void movePosition(vec3 position);
    void moveRotation(quat rotation);

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class physics::PhysicsScene;
    friend struct physics::Actor;
    /// The Bullet body, brought up to date with pending changes; nullptr while disabled.
    physics::Actor* actor() const;
    void settingsChanged();

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_interpolate = true;
    bool m_detectCollisions = true;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    CollisionDetection m_collisionDetection = CollisionDetection::Continuous;
    std::optional<vec3> m_centerOfMass;
    int m_solverIterations = 0;
    std::optional<float> m_sleepThreshold;
    float m_maxAngularVelocity = 7;
    // Stays until the body is in the scene, then goes into it.
    vec3 m_velocity{0};
    vec3 m_angularVelocity{0};

    std::unique_ptr<physics::Actor> m_actor;
    std::optional<vec3> m_movePosition;
    std::optional<quat> m_moveRotation;
};

} // namespace engine
