/*
 * Keeps a body's settings and carries settings, state and pushes over to its Bullet body. Setters
 * store the value, then most either have the settings applied again or ask for the body to be
 * rebuilt. State and pushes go through actor(), which brings the body up to date first. While
 * there is no live body, velocities are stored for later and pushes are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>

namespace engine {

using namespace physics;

// Defined here because the header only declares Actor, and unique_ptr needs the complete type to
// destroy it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::describe(Fields& fields) {
    fields.add("mass", m_mass);
    fields.add("drag", m_drag);
    fields.add("angularDrag", m_angularDrag);
    fields.add("useGravity", m_useGravity);
    fields.add("isKinematic", m_isKinematic);
    fields.add("interpolate", m_interpolate);
    fields.add("constraints", m_constraints);
    fields.add("collisionDetection", m_collisionDetection);
}

void Rigidbody::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->bodyDisabled(*this);
}

Actor* Rigidbody::actor() const {
    if (!m_actor) return nullptr;
    if (PhysicsScene* scene = PhysicsScene::current()) scene->prepare(*m_actor);
    // Looked up anew, since prepare() may have replaced or removed the actor. One that is still
    // dirty, as during a running sync, is withheld because its Bullet body is out of date.
    return m_actor && !m_actor->dirty ? m_actor.get() : nullptr;
}

void Rigidbody::settingsChanged() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->bodySettingsChanged(*this);
}

namespace {
void rebuild(Rigidbody& body) {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->bodyChanged(body);
}
} // namespace

// ---- settings -----------------------------------------------------------------------------------

void Rigidbody::setMass(float kilograms) {
    // Kept above 0 because Bullet treats a mass of 0 as an immovable object.
    m_mass = std::max(kilograms, 1e-6f);
    rebuild(*this);
}

void Rigidbody::setDrag(float drag) {
    m_drag = std::max(drag, 0.0f);
    settingsChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    m_angularDrag = std::max(drag, 0.0f);
    settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    m_useGravity = use;
    settingsChanged();
    // A sleeping body would hang where it is, so it is woken to start falling.
    if (use) wakeUp();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) return;
    m_isKinematic = kinematic;
    rebuild(*this);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    settingsChanged();
    // Woken so that a sleeping body reacts when an axis is released.
    wakeUp();
}

vec3 Rigidbody::centerOfMass() const {
    // A centre that was set wins without any sync; otherwise the one worked out for the live body
    // is used, or the origin when there is none.
    if (m_centerOfMass) return *m_centerOfMass;
    const Actor* a = actor();
    return a ? a->centerOfMass : vec3(0);
}

void Rigidbody::setCenterOfMass(vec3 local) {
    m_centerOfMass = local;
    rebuild(*this);
}

void Rigidbody::resetCenterOfMass() {
    m_centerOfMass.reset();
    rebuild(*this);
}

vec3 Rigidbody::worldCenterOfMass() const {
    if (const Actor* a = actor()) return toVec3(a->rigid()->getCenterOfMassPosition());
    return transform().transformPoint(centerOfMass());
}

int Rigidbody::solverIterations() const {
    return m_solverIterations;
}

void Rigidbody::setSolverIterations(int iterations) {
    m_solverIterations = std::max(iterations, 0);
    settingsChanged();
}

float Rigidbody::sleepThreshold() const {
    // The default is looked up on each call, so a body without its own threshold reports later
    // changes to it.
    return m_sleepThreshold.value_or(Physics::defaultSleepThreshold());
}

void Rigidbody::setSleepThreshold(float energy) {
    m_sleepThreshold = std::max(energy, 0.0f);
    settingsChanged();
}

void Rigidbody::setDetectCollisions(bool detect) {
    if (m_detectCollisions == detect) return;
    m_detectCollisions = detect;
    rebuild(*this);
}

void Rigidbody::setCollisionDetection(CollisionDetection mode) {
    m_collisionDetection = mode;
    settingsChanged();
}

// ---- state --------------------------------------------------------------------------------------

vec3 Rigidbody::velocity() const {
    if (const Actor* a = actor()) return toVec3(a->rigid()->getLinearVelocity());
    return m_velocity;
}

void Rigidbody::setVelocity(vec3 velocity) {
    if (Actor* a = actor()) {
        // With a live kinematic body the value is dropped, not stored.
        if (m_isKinematic) return;
        a->rigid()->setLinearVelocity(toBt(velocity));
        // Setting a zero velocity does not wake a sleeping body.
        if (glm::dot(velocity, velocity) > 0) a->rigid()->activate(true);
        return;
    }
    m_velocity = velocity;
}

vec3 Rigidbody::angularVelocity() const {
    if (const Actor* a = actor()) return toVec3(a->rigid()->getAngularVelocity());
    return m_angularVelocity;
}

void Rigidbody::setAngularVelocity(vec3 radiansPerSecond) {
    if (Actor* a = actor()) {
        if (m_isKinematic) return;
        a->rigid()->setAngularVelocity(toBt(radiansPerSecond));
        if (glm::dot(radiansPerSecond, radiansPerSecond) > 0) a->rigid()->activate(true);
        return;
    }
    m_angularVelocity = radiansPerSecond;
}

vec3 Rigidbody::position() const {
    // The pose of the last step, which can be ahead of the transform while that shows an
    // interpolated one.
    if (const Actor* a = actor()) return a->current.position;
    return transform().position();
}

quat Rigidbody::rotation() const {
    if (const Actor* a = actor()) return a->current.rotation;
    return transform().rotation();
}

vec3 Rigidbody::pointVelocity(vec3 worldPoint) const {
    if (const Actor* a = actor()) {
        const btRigidBody& b = *a->rigid();
        // Bullet takes the point relative to the centre of mass and adds the part due to spin: at
        // 2 radians per second about Y, a point 3 units along X gains -6 along Z.
        return toVec3(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
    }
    return m_velocity;
}

bool Rigidbody::isSleeping() const {
    const Actor* a = actor();
    return a && !m_isKinematic && !a->rigid()->isActive();
}

void Rigidbody::sleep() {
    Actor* a = actor();
    if (!a || m_isKinematic) return;
    btRigidBody& b = *a->rigid();
    // Cleared first, or the body would carry on with its old motion when woken.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    Actor* a = actor();
    if (!a || m_isKinematic) return;
    btRigidBody& b = *a->rigid();
    // A body in DISABLE_DEACTIVATION is already kept awake; overwriting that state with ACTIVE_TAG
    // would let it fall asleep later.
    if (b.getActivationState() != DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    // Restarts the idle timer, so the body must be quiet for the full time again before it sleeps.
    b.setDeactivationTime(0);
}

// ---- pushes -------------------------------------------------------------------------------------

void Rigidbody::addForce(vec3 force, ForceMode mode) {
    Actor* a = actor();
    // A push on a disabled or kinematic body is lost, not kept for later.
    if (!a || m_isKinematic) return;
    btRigidBody& b = *a->rigid();
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Multiplying by the mass cancels Bullet's division by it: mass 4 and acceleration 3 give
        // a force of 12, and 12 / 4 is 3 again.
        b.applyCentralForce(f * m_mass);
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        b.applyCentralImpulse(f * m_mass);
        break;
    }
    b.activate(true);
}

void Rigidbody::addRelativeForce(vec3 force, ForceMode mode) {
    // Uses the rotation of the last step, so the push does not depend on the interpolated pose
    // being drawn.
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(vec3 force, vec3 position, ForceMode mode) {
    Actor* a = actor();
    if (!a || m_isKinematic) return;
    btRigidBody& b = *a->rigid();
    // Bullet expects the lever arm from the centre of mass, in world axes.
    const btVector3 arm = toBt(position) - b.getCenterOfMassPosition();
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        b.applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        b.applyForce(f * m_mass, arm);
        break;
    case ForceMode::Impulse:
        b.applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        b.applyImpulse(f * m_mass, arm);
        break;
    }
    b.activate(true);
}

void Rigidbody::addTorque(vec3 torque, ForceMode mode) {
    Actor* a = actor();
    if (!a || m_isKinematic) return;
    btRigidBody& b = *a->rigid();
    const btVector3 t = toBt(torque);
    // The world inertia tensor, for the modes that ignore it.
    const auto inertiaTimes = [&b](const btVector3& v) {
        const btVector3 inv = b.getInvInertiaDiagLocal();
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        // Inertia is diagonal only in the body's own axes, so the vector is turned into them (the
        // transpose undoes the rotation), scaled and turned back. An inverse of 0.5 makes 3 into a
        // torque of 6, which Bullet turns back into 3. An axis with inverse 0 cannot turn and gets
        // 0 instead of a division by zero.
        btVector3 local = basis.transpose() * v;
        for (int i = 0; i < 3; ++i)
            local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
        return basis * local;
    };
    switch (mode) {
    case ForceMode::Force:
        b.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        b.applyTorque(inertiaTimes(t));
        break;
    case ForceMode::Impulse:
        b.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        // Written straight into the velocity, so the angular factor has to be applied by hand; an
        // axis whose factor is 0 gains no spin.
        b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
        break;
    }
    b.activate(true);
}

void Rigidbody::addRelativeTorque(vec3 torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addExplosionForce(float force, vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Actor* a = actor();
    if (!a || m_isKinematic) return;
    const vec3 center = toVec3(a->rigid()->getCenterOfMassPosition());
    // Where the blast meets the body: the nearest point of its colliders.
    vec3 at = center;
    // With no colliders the loop leaves `at` on the centre of mass.
    float nearest = std::numeric_limits<float>::max();
    for (Collider* part : a->parts) {
        const vec3 p = part->closestPoint(position);
        const float d = glm::length(p - position);
        if (d < nearest) {
            nearest = d;
            at = p;
        }
    }
    const float distance = glm::length(at - position);
    if (radius > 0 && distance > radius) return;
    // Force 100 and radius 10 at distance 4 give 60. The distance is measured from the true blast
    // position, not from the lowered one below.
    const float strength = radius > 0 ? force * (1 - distance / radius) : force;
    const vec3 source = position - vec3(0, upwardsModifier, 0);
    vec3 direction = at - source;
    // When the meeting point coincides with the source there is no direction to normalise; the
    // line to the centre of mass is tried next, then straight up.
    if (glm::dot(direction, direction) < 1e-12f) direction = center - source;
    direction = glm::dot(direction, direction) < 1e-12f ? vec3(0, 1, 0) : glm::normalize(direction);
    addForceAtPosition(direction * strength, at, mode);
}

void Rigidbody::movePosition(vec3 position) {
    // Held until the next step() uses and clears it; a second call before then replaces the first.
    // It is stored even without a live body.
    m_movePosition = position;
    if (Actor* a = actor()) a->rigid()->activate(true);
}

void Rigidbody::moveRotation(quat rotation) {
    // Bullet needs a unit quaternion for a valid rotation.
    m_moveRotation = glm::normalize(rotation);
    if (Actor* a = actor()) a->rigid()->activate(true);
}

} // namespace engine
