// The scene's side of joints: Bullet constraints built once both bodies exist, dropped whenever
// either is rebuilt, and built again on the next sync.
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

// Keeps the list of enabled joints and gives each one a Bullet constraint. Enabling or changing a
// joint drops its old constraint and marks it pending, and buildJoint clears the mark once the
// bodies it needs are ready. dropJointsOf does the same from the body's side, so a body can leave
// Bullet with no constraint still pointing at it.
void PhysicsScene::jointEnabled(Joint& joint) {
    if (std::find(m_joints.begin(), m_joints.end(), &joint) == m_joints.end()) m_joints.push_back(&joint);
    jointChanged(joint);
}

void PhysicsScene::jointDisabled(Joint& joint) {
    dropJoint(joint);
    std::erase(m_joints, &joint);
}

void PhysicsScene::jointChanged(Joint& joint) {
    dropJoint(joint);
    joint.m_pending = true;
    m_jointsPending = true;
    m_structureDirty = true;
}

void PhysicsScene::dropJoint(Joint& joint) {
    // The world keeps a raw pointer, so the constraint must leave it before being freed.
    if (joint.m_constraint) {
        m_world->removeConstraint(joint.m_constraint.get());
        joint.m_constraint.reset();
    }
    joint.m_builtA = joint.m_builtB = nullptr;
}

void PhysicsScene::dropJointsOf(const Rigidbody& body) {
    for (Joint* joint : m_joints) {
        if (joint->m_constraint && (joint->m_builtA == &body || joint->m_builtB == &body)) {
            dropJoint(*joint);
            joint->m_pending = true;
            m_jointsPending = true;
        }
    }
}

void PhysicsScene::buildJoint(Joint& joint) {
    Rigidbody* own = joint.getComponent<Rigidbody>();
    if (!own || !own->m_actor || own->m_actor->dirty || joint.isBroken()) return;
    Rigidbody* other = joint.connectedBody();
    if (other && (!other->m_actor || other->m_actor->dirty)) return; // waits for the other body
    // The returns above leave the joint pending for another try; a null from makeConstraint below
    // does not, as the mark is already gone.
    joint.m_pending = false;

    btRigidBody& a = *own->m_actor->rigid();
    btRigidBody& b = other ? *other->m_actor->rigid() : btTypedConstraint::getFixedBody();
    const Transform& t = own->transform();
    const vec3 anchor = t.transformPoint(joint.anchor());
    vec3 axis = t.transformDirection(joint.axis());
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : vec3(1, 0, 0);
    // The joint's frame has its z along the axis, the way Bullet's hinge wants it.
    const quat frame = rotationBetween(vec3(0, 0, 1), axis);
    const btTransform world = toBt(anchor, frame);
    // The shared world frame as each body sees it: with the anchor at x = 3 and an unrotated body
    // at x = 1, the pivot is x = 2.
    const btTransform inA = a.getWorldTransform().inverse() * world;
    const btTransform inB = b.getWorldTransform().inverse() * world;
    Joint::Frames frames;
    frames.pivotA = toVec3(inA.getOrigin());
    frames.rotationA = toQuat(inA.getRotation());
    frames.pivotB = toVec3(inB.getOrigin());
    frames.rotationB = toQuat(inB.getRotation());

    joint.m_constraint = joint.makeConstraint(a, b, frames);
    if (!joint.m_constraint) return;
    const float dt = stepSeconds();
    // Bullet compares impulses, not forces: a break force of 600 with steps of 0.02 s gives a
    // threshold of 12. An infinite force sets no threshold.
    if (std::isfinite(joint.breakForce()))
        joint.m_constraint->setBreakingImpulseThreshold(joint.breakForce() * dt);
    m_world->addConstraint(joint.m_constraint.get(), !joint.enableCollision());
    joint.m_builtA = own;
    joint.m_builtB = other;
    a.activate(true);
    if (other) b.activate(true);
}

} // namespace engine::physics
