// Syncing and stepping: queued structure changes applied, transforms that game code moved
// followed into Bullet, the step itself, and the poses written back (interpolated for drawing).
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsPoses.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>

namespace engine::physics {

// Re-entry is refused by m_syncing: a call arriving while a sync is running returns at once and
// leaves its changes to the outer loop, which repeats while m_structureDirty is raised.
void PhysicsScene::sync() {
    if (m_syncing) return;
    m_syncing = true;
    while (m_structureDirty) {
        // Lowered before the work, not after it, so that a change queued during this pass brings
        // another pass instead of being lost.
        m_structureDirty = false;
        std::vector<Collider*> pending;
        // Swapping empties the member first; colliders queued while these are being placed go into
        // the fresh list and do not disturb the loop. The list of dirty bodies is taken the same
        // way.
        pending.swap(m_pending);
        for (Collider* c : pending) {
            c->m_pending = false;
            // A collider disabled since it was queued just leaves the queue.
            if (c->isActiveAndEnabled()) place(*c);
        }
        std::vector<Actor*> dirty;
        dirty.swap(m_dirtyBodies);
        for (Actor* a : dirty)
            if (a->dirty) rebuild(*a);
        // Joints wait for a pass that raised no new structure change, so they are not built on
        // bodies about to be rebuilt. Otherwise m_jointsPending stays set for the next pass.
        if (m_jointsPending && !m_structureDirty) {
            m_jointsPending = false;
            for (Joint* joint : std::vector<Joint*>(m_joints))
                if (joint->m_pending) buildJoint(*joint);
        }
    }
    followTransforms();
    m_syncing = false;
}

// Cheap path for a single body: the full sync runs only when structure changes are queued,
// otherwise just this body's own transform is compared. The caller must look its actor up again
// afterwards, as the sync may have replaced it.
void PhysicsScene::prepare(Actor& a) {
    if (m_structureDirty) {
        sync();
    } else if (!a.dirty && a.body->transform().version() != a.writtenVersion) {
        teleport(a);
    }
}

// A transform whose version differs from writtenVersion was moved by something other than physics.
// Bodies are teleported, colliders without a live body are moved or, when their scale changed,
// collected and rebuilt after the loop, so that m_actors is not altered while it is walked.
void PhysicsScene::followTransforms() {
    std::vector<Collider*> rescaled;
    for (Actor* a : m_actors) {
        switch (a->kind) {
        case ActorKind::Body:
            if (!a->dirty && a->body->transform().version() != a->writtenVersion) teleport(*a);
            break;
        case ActorKind::Trigger:
            if (a->body && a->body->m_actor && !a->body->m_actor->dirty) {
                // Ride on the body's simulated pose, not on the transform (which may show an
                // interpolated one).
                const Actor& carrier = *a->body->m_actor;
                const Transform& bt = a->body->transform();
                const Transform& tt = a->collider->transform();
                // The offset is taken between two transforms in the same drawn state, then laid
                // onto the simulated pose. With no rotation and no shape offset: body drawn at x
                // 4.5, trigger at 5.5, body simulated at 5, so the trigger goes to 6.
                const quat relRot = glm::inverse(bt.rotation()) * tt.rotation();
                const vec3 relPos = glm::inverse(bt.rotation()) * (tt.position() - bt.position());
                const Pose p = objectPose(carrier.rigid()->getWorldTransform(), carrier.centerOfMass);
                const btTransform pose =
                    toBt(p.position + p.rotation * (relPos + relRot * a->collider->m_shape.offset),
                         p.rotation * relRot * a->collider->m_shape.rotation);
                a->object->setWorldTransform(pose);
                m_world->updateSingleAabb(a->object.get());
                break;
            }
            [[fallthrough]];
        case ActorKind::Static:
        case ActorKind::Controller:
            if (a->collider->transform().version() != a->writtenVersion) {
                // The shape was made for m_builtScale, so moving it cannot serve a new scale.
                if (a->collider->transform().lossyScale() != a->collider->m_builtScale) {
                    rescaled.push_back(a->collider);
                } else {
                    moveStatic(*a);
                }
            }
            break;
        }
    }
    for (Collider* c : rescaled)
        colliderChanged(*c);
    if (!rescaled.empty()) {
        // The guard must be down or the nested sync() would return without rebuilding; it is
        // raised again because the outer sync() is still running.
        m_syncing = false;
        sync();
        m_syncing = true;
    }
}

// Velocities are left alone. Setting both previous and current to the new pose keeps interpolation
// from sweeping across the gap: a body moved from x 0 to 10 is drawn at 10 at once.
void PhysicsScene::teleport(Actor& a) {
    btRigidBody& b = *a.rigid();
    const Transform& t = a.body->transform();
    const Pose pose = poseOf(t);
    const btTransform world = bodyPose(pose, a.centerOfMass);
    b.setWorldTransform(world);
    // A kinematic body keeps its last pose here, so Bullet works out how fast it moved.
    if (!a.body->isKinematic()) b.setInterpolationWorldTransform(world);
    b.activate(true);
    if (a.inWorld) m_world->updateSingleAabb(&b);
    a.previous = a.current = pose;
    a.needsDraw = false;
    a.writtenVersion = t.version();
}

void PhysicsScene::moveStatic(Actor& a) {
    btCollisionObject& o = *a.object;
    o.setWorldTransform(shapePose(*a.collider));
    m_world->updateSingleAabb(&o);
    a.writtenVersion = a.collider->transform().version();
    if (a.kind == ActorKind::Controller) return;
    if (a.kind == ActorKind::Static) {
        // Bodies resting on it must not hang in the air where it was.
        for (int i = 0; i < m_dispatcher->getNumManifolds(); ++i) {
            btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
            // The partner in this contact pair, whichever side `o` is on, or null when the pair
            // does not involve it.
            const btCollisionObject* other = m->getBody0() == &o   ? m->getBody1()
                                             : m->getBody1() == &o ? m->getBody0()
                                                                   : nullptr;
            if (other) const_cast<btCollisionObject*>(other)->activate(true);
        }
    }
    // Done on the first move only. The broadphase filters a pair when it forms, so the proxy has
    // to be refreshed after the flag changes for pairs refused earlier to be considered again.
    if (!a.moving) {
        a.moving = true; // from now on it may meet static triggers
        m_world->refreshBroadphaseProxy(&o);
    }
}

void PhysicsScene::controllerMoved(Actor& a) {
    moveStatic(a);
}

void PhysicsScene::writeTransform(Actor& a, const Pose& pose) {
    Transform& t = a.body->transform();
    t.setPose(pose.position, pose.rotation);
    // Read after setPose, so physics does not take its own write for a move by game code and
    // teleport the body to a drawn pose.
    a.writtenVersion = t.version();
}

// Shallower bodies come first, because writing a parent's transform also moves its children, whose
// own poses must then be written over that.
void PhysicsScene::sortBodies() {
    if (!m_bodiesUnsorted) return;
    m_bodiesUnsorted = false;
    std::stable_sort(m_bodies.begin(), m_bodies.end(),
                     [](const Actor* a, const Actor* b) { return a->depth < b->depth; });
}

// ---- stepping -----------------------------------------------------------------------------------

void PhysicsScene::step(float seconds) {
    // No time, no step: queued changes stay queued and the step count stands still.
    if (seconds <= 0) return;
    sync();
    if (seconds != m_stepSeconds) {
        m_stepSeconds = seconds;
        for (Actor* a : m_bodies)
            if (!a->dirty) applySettings(*a);
    }
    for (Actor* a : m_bodies) {
        Rigidbody& rb = *a->body;
        if (!rb.m_movePosition && !rb.m_moveRotation) continue;
        btRigidBody& b = *a->rigid();
        const Pose now = objectPose(b.getWorldTransform(), a->centerOfMass);
        // The half that was not asked for keeps its simulated value, so movePosition alone does
        // not change the rotation.
        const Pose target{rb.m_movePosition.value_or(now.position), rb.m_moveRotation.value_or(now.rotation)};
        rb.m_movePosition.reset();
        rb.m_moveRotation.reset();
        b.setWorldTransform(bodyPose(target, a->centerOfMass));
        if (!rb.isKinematic()) b.setInterpolationWorldTransform(b.getWorldTransform());
        b.activate(true);
        // Without this afterStep() would pass over a kinematic body and its transform would not
        // follow the move.
        a->needsDraw = true;
    }
    m_world->getSolverInfo().m_numIterations = settings().solverIterations;
    // With 0 sub-steps Bullet takes one step of exactly `seconds` and does no time keeping of its
    // own.
    m_world->stepSimulation(seconds, 0, seconds);
    ++m_steps;
    // Poses are written before contacts are delivered, so listeners find the bodies where this
    // step left them.
    afterStep();
    deliverContacts();
}

void PhysicsScene::afterStep() {
    sortBodies();
    for (Actor* a : m_bodies) {
        if (a->dirty) continue;
        btRigidBody& b = *a->rigid();
        Rigidbody& rb = *a->body;
        // A kinematic body counts only when step() moved it; a dynamic one is passed over once it
        // sleeps with equal poses and nothing left to draw.
        if (rb.isKinematic() ? !a->needsDraw : !b.isActive() && !a->needsDraw && a->previous == a->current)
            continue;
        if (!rb.isKinematic()) {
            const btVector3 w = b.getAngularVelocity();
            const btScalar limit = rb.maxAngularVelocity();
            // Keeps the axis and shortens the spin: (6, 0, 8) has length 10, and a limit of 7
            // scales it to (4.2, 0, 5.6). A negative limit turns the cut off.
            if (limit >= 0 && w.length2() > limit * limit) b.setAngularVelocity(w * (limit / w.length()));
        }
        a->previous = a->current;
        a->current = objectPose(b.getWorldTransform(), a->centerOfMass);
        a->needsDraw = !rb.isKinematic() && (a->previous != a->current || b.isActive());
        if (!rb.interpolate() || rb.isKinematic()) writeTransform(*a, a->current);
    }
    // Joints that gave way come apart and go.
    for (Joint* joint : std::vector<Joint*>(m_joints)) {
        // Bullet disables a constraint that was loaded past its breaking threshold, which is how a
        // break is noticed here.
        if (!joint->m_constraint || joint->m_constraint->isEnabled()) continue;
        const float force = joint->breakForce();
        dropJoint(*joint);
        joint->m_broken = true;
        // Sent before destroy(), so listeners can still reach the joint, already marked broken.
        joint->object().sendMessage("OnJointBreak", force);
        destroy(joint);
    }
}

void PhysicsScene::interpolate(float fraction) {
    sortBodies();
    // Teleports first: writing a parent body moves its children's transforms too.
    for (Actor* a : m_bodies)
        if (!a->dirty && a->body->transform().version() != a->writtenVersion) teleport(*a);
    for (Actor* a : m_bodies) {
        if (a->dirty || !a->needsDraw || !a->body->interpolate() || a->body->isKinematic()) continue;
        // Drawing runs up to one step behind the simulation: previous x 2, current x 4 and
        // fraction 0.25 give 2.5.
        const Pose pose{glm::mix(a->previous.position, a->current.position, fraction),
                        glm::slerp(a->previous.rotation, a->current.rotation, fraction)};
        writeTransform(*a, pose);
        if (a->previous == a->current) a->needsDraw = false;
    }
}

} // namespace engine::physics
