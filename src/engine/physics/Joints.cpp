/*
 * Turns joint settings into Bullet constraints and tells the current physics scene when a joint
 * appears, goes or changes. The setters store their value and call `changed`, which reaches the
 * scene only while the joint is active. `makeConstraint` receives both bodies and the joint's
 * frames in each body's own space, and hands ownership of the new constraint to its caller.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/PhysicsScene.h"

namespace engine {

using namespace physics;

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::describe(Fields& fields) {
    fields.add("connectedBody", m_connectedBody);
    fields.add("anchor", m_anchor);
    fields.add("axis", m_axis);
    fields.add("breakForce", m_breakForce);
    fields.add("enableCollision", m_enableCollision);
}

void Joint::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->jointEnabled(*this);
}

void Joint::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->jointDisabled(*this);
}

// A disabled joint just keeps the new value; `onEnable` announces the joint later.
void Joint::changed() {
    if (!isActiveAndEnabled()) return;
    if (PhysicsScene* scene = PhysicsScene::current()) scene->jointChanged(*this);
}

void Joint::setConnectedBody(Rigidbody* body) {
    m_connectedBody = body;
    changed();
}

void Joint::setAnchor(vec3 local) {
    m_anchor = local;
    changed();
}

void Joint::setAxis(vec3 local) {
    m_axis = local;
    changed();
}

void Joint::setBreakForce(float newtons) {
    m_breakForce = newtons;
    changed();
}

void Joint::setEnableCollision(bool enable) {
    m_enableCollision = enable;
    changed();
}

namespace {
// Share of a joint's drift corrected in one step. Bullet's default lets welded parts sag
// visibly under the game's strong gravity at 33 steps a second.
constexpr btScalar JointStiffness = 0.8f;
// Solver passes for the islands that hold joints; chains of welded parts need more than contacts.
constexpr int JointSolverIterations = 12;
} // namespace

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const Frames& f) const {
    auto weld =
        std::make_unique<btFixedConstraint>(a, b, toBt(f.pivotA, f.rotationA), toBt(f.pivotB, f.rotationB));
    // Axes 0 to 2 are the linear ones and 3 to 5 the angular ones; a weld must hold all six, so
    // each gets the same stiffness.
    for (int axis = 0; axis < 6; ++axis)
        weld->setParam(BT_CONSTRAINT_STOP_ERP, JointStiffness, axis);
    weld->setOverrideNumSolverIterations(JointSolverIterations);
    return weld;
}

void HingeJoint::describe(Fields& fields) {
    Joint::describe(fields);
    fields.add("useLimits", m_useLimits);
    fields.add("minAngle", m_minAngle);
    fields.add("maxAngle", m_maxAngle);
}

// Takes the angles in either order: (true, 30, -45) stores -45 to 30. Bullet treats a lower limit
// above the upper one as no limit, so the order matters. Leaving both at their default of 0 locks
// the hinge.
void HingeJoint::setLimits(bool use, float minDegrees, float maxDegrees) {
    m_useLimits = use;
    m_minAngle = std::min(minDegrees, maxDegrees);
    m_maxAngle = std::max(minDegrees, maxDegrees);
    changed();
}

// Without a constraint in the scene the cast yields null and the answer is 0.
float HingeJoint::angle() const {
    if (auto* hinge = dynamic_cast<btHingeConstraint*>(constraint()))
        return hinge->getHingeAngle() * RadToDeg;
    return 0;
}

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const Frames& f) const {
    auto hinge =
        std::make_unique<btHingeConstraint>(a, b, toBt(f.pivotA, f.rotationA), toBt(f.pivotB, f.rotationB));
    // Bullet works in radians, the settings are in degrees: 90 goes in as about 1.571.
    if (m_useLimits) hinge->setLimit(m_minAngle * DegToRad, m_maxAngle * DegToRad);
    hinge->setOverrideNumSolverIterations(JointSolverIterations);
    return hinge;
}

} // namespace engine
