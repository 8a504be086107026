// Building bodies: a body's parts merged into one Bullet rigid body, with its centre of mass,
// inertia and motion; and the settings that apply without a rebuild.
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsPoses.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

// Bullet's sleep test compares speeds; this turns the energy threshold into an angular one.
constexpr float AngularSleepFactor = 2.0f;

} // namespace

// Brings the Bullet body in line with the component and its current parts: gathers the parts'
// placements, derives centre of mass and inertia, swaps the shape, then restores pose and motion.
// The body leaves the world first and is added again by `addActor` near the end, because Bullet
// keeps broadphase and contact data tied to the old shape.
void PhysicsScene::rebuild(Actor& a) {
    Rigidbody& rb = *a.body;
    btRigidBody& b = *a.rigid();
    a.dirty = false;
    if (a.inWorld) {
        m_world->removeRigidBody(&b);
        a.inWorld = false;
    }
    // A rebuild keeps the body's motion; a fresh body starts with what was set before it existed.
    vec3 velocity = a.fresh ? rb.m_velocity : toVec3(b.getLinearVelocity());
    vec3 spin = a.fresh ? rb.m_angularVelocity : toVec3(b.getAngularVelocity());

    const Transform& t = rb.transform();
    // Parts are placed from the transforms; the body keeps its simulated pose (the transform may
    // show an interpolated one) unless game code moved it.
    const Pose shown = poseOf(t);
    const bool keepPose = !a.fresh && t.version() == a.writtenVersion;
    // `a.centerOfMass` still holds the value the body was last built with, which its Bullet
    // transform is based on, so it may only be overwritten after this line.
    const Pose pose = keepPose ? objectPose(b.getWorldTransform(), a.centerOfMass) : shown;
    const quat toBody = glm::inverse(shown.rotation);

    struct Placed {
        vec3 position; // of the shape's origin, in the body object's frame
        quat rotation;
        float volume;
        vec3 centroid; // of the shape, in the body object's frame
    };
    std::vector<Placed> placed;
    placed.reserve(a.parts.size());
    float totalVolume = 0;
    float friction = 0, restitution = 0;
    for (Collider* part : a.parts) {
        if (!part->m_shapeBuilt || part->m_builtScale != part->transform().lossyScale())
            buildShape(*part, true);
        const Transform& pt = part->transform();
        const vec3 worldCenter = pt.position() + pt.rotation() * part->m_shape.offset;
        const vec3 position = toBody * (worldCenter - shown.position);
        const quat rotation = toBody * pt.rotation() * part->m_shape.rotation;
        placed.push_back(
            {position, rotation, part->m_shape.volume, position + rotation * part->m_shape.centroid});
        totalVolume += part->m_shape.volume;
        friction += part->friction();
        restitution += part->bounciness();
    }

    vec3 com(0);
    if (rb.m_centerOfMass) {
        com = *rb.m_centerOfMass;
    } else if (!placed.empty()) {
        // Volume-weighted mean: volumes 1 at x = 0 and 3 at x = 4 give x = 3. If no part has
        // volume, the parts count equally.
        for (const Placed& p : placed)
            com += p.centroid * (totalVolume > 0 ? p.volume / totalVolume : 1.0f / float(placed.size()));
    }
    a.centerOfMass = com;

    // Bullet takes mass 0 for a body that cannot move, hence the floor.
    const float mass = std::max(rb.mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = a.placeholder.get();
    if (a.parts.empty()) {
        a.placeholder->calculateLocalInertia(mass, inertia);
    } else if (a.parts.size() == 1 && glm::length(placed[0].position - com) < 1e-6f &&
               isIdentity(placed[0].rotation)) {
        // A lone part can serve as it is only when its origin lies on the centre of mass and its
        // axes match the body's, since Bullet puts the body's origin at the centre of mass.
        shape = a.parts[0]->m_shape.shape.get();
        shape->calculateLocalInertia(mass, inertia);
    } else {
        a.compound = std::make_unique<btCompoundShape>(true, int(a.parts.size()));
        glm::mat3 sum(0);
        for (size_t i = 0; i < a.parts.size(); ++i) {
            const Placed& p = placed[i];
            btCollisionShape* childShape = a.parts[i]->m_shape.shape.get();
            a.compound->addChildShape(toBt(p.position - com, p.rotation), childShape);
            // Each part's inertia about the centre of mass, in body axes; the body keeps the diagonal.
            const float m = totalVolume > 0 ? mass * p.volume / totalVolume : mass / float(a.parts.size());
            btVector3 local;
            childShape->calculateLocalInertia(m, local);
            const glm::mat3 r = glm::mat3_cast(p.rotation);
            const glm::mat3 own = r *
                                  glm::mat3(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0),
                                            glm::vec3(0, 0, local.z())) *
                                  glm::transpose(r);
            const vec3 d = p.centroid - com;
            // Parallel axis theorem. For the volumes 1 and 3 at x = 0 and x = 4 with total mass 4,
            // d.x is -3 for mass 1 and 1 for mass 3, so 1 * 9 + 3 * 1 = 12 is added about y and z
            // and nothing about x.
            const glm::mat3 shift = m * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
            sum += own + shift;
        }
        // Bullet would read a zero here as an axis the body cannot turn about.
        inertia =
            btVector3(std::max(sum[0][0], 1e-6f), std::max(sum[1][1], 1e-6f), std::max(sum[2][2], 1e-6f));
        shape = a.compound.get();
    }
    b.setCollisionShape(shape);

    if (rb.isKinematic()) {
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.forceActivationState(DISABLE_DEACTIVATION);
        velocity = vec3(0);
        spin = vec3(0);
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(mass, inertia);
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
    b.updateInertiaTensor();
    if (!a.parts.empty()) {
        b.setFriction(friction / float(a.parts.size()));
        b.setRestitution(restitution / float(a.parts.size()));
    }
    const btTransform world = bodyPose(pose, com);
    b.setWorldTransform(world);
    // Bullet works out a kinematic body's velocity from the gap between this transform and the
    // world transform; a stale one would turn a jump into a burst of speed.
    b.setInterpolationWorldTransform(world);
    b.setLinearVelocity(toBt(velocity));
    b.setAngularVelocity(toBt(spin));
    b.setInterpolationLinearVelocity(toBt(velocity));
    b.setInterpolationAngularVelocity(toBt(spin));
    b.clearForces();

    a.layer = rb.object().layer();
    a.depth = 0;
    for (const Object* o = rb.object().parent(); o; o = o->parent())
        ++a.depth;
    m_bodiesUnsorted = true;
    if (!keepPose) {
        // Equal poses leave nothing to blend between, so a moved body does not slide over from its
        // old place.
        a.previous = a.current = pose;
        a.needsDraw = false;
    }
    a.writtenVersion = t.version();
    a.fresh = false;
    // Settings go in after the mass is set, since `setGravity` scales by it, and before the body
    // joins the world.
    applySettings(a);
    addActor(a);
    // Bullet measures joint frames from the centre of mass, which may have moved, so joints with
    // this body at either end are told.
    for (Joint* joint : m_joints) {
        if (joint->getComponent<Rigidbody>() == &rb || joint->connectedBody() == &rb) jointChanged(*joint);
    }
}

void PhysicsScene::applySettings(Actor& a) {
    Rigidbody& rb = *a.body;
    btRigidBody& b = *a.rigid();
    const bool kinematic = rb.isKinematic();
    // Without this flag Bullet would write the world's gravity over the body's own when the body
    // is added.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(rb.useGravity() && !kinematic ? toBt(settings().gravity) : btVector3(0, 0, 0));

    // Bullet multiplies the velocity by (1 - damping)^dt; the body's drag divides it by (1 + drag dt).
    const float dt = stepSeconds();
    const auto damping = [dt](float drag) {
        if (drag <= 0 || dt <= 0) return 0.0f;
        // Solves (1 - damping)^dt = 1 / (1 + drag dt) for damping: drag 1 with dt 0.02 gives 1 -
        // (1 / 1.02)^50, about 0.63.
        return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    };
    b.setDamping(damping(rb.drag()), damping(rb.angularDrag()));

    const auto free = [&rb](RigidbodyConstraints axis) { return any(rb.constraints(), axis) ? 0.0f : 1.0f; };
    using C = RigidbodyConstraints;
    b.setLinearFactor(
        btVector3(free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)));
    b.setAngularFactor(
        btVector3(free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)));

    if (!kinematic) {
        const float energy = rb.sleepThreshold();
        if (energy <= 0) {
            b.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
            // Energy per mass is v² / 2, so a threshold of 0.005 gives a speed of 0.1 and an
            // angular limit of 0.2.
            const float speed = std::sqrt(2.0f * energy);
            b.setSleepingThresholds(speed, speed * AngularSleepFactor);
        }
    }

    // Sweep fast bodies with a sphere a little inside their thinnest side.
    btScalar ccdThreshold = 0, ccdRadius = 0;
    if (rb.collisionDetection() == CollisionDetection::Continuous && !kinematic && !a.parts.empty()) {
        btVector3 lo, hi;
        b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * btScalar(0.5);
        const btScalar thinnest = std::min({half.x(), half.y(), half.z()});
        // Half extents (0.5, 0.1, 0.5) give a threshold of 0.1 and a sphere of radius 0.09; moves
        // longer than the threshold in one step are swept. Both values stay 0 for other bodies,
        // which turns sweeping off.
        ccdThreshold = thinnest;
        ccdRadius = thinnest * btScalar(0.9);
    }
    b.setCcdMotionThreshold(ccdThreshold);
    b.setCcdSweptSphereRadius(ccdRadius);
    b.setUserIndex2(rb.solverIterations());
}

} // namespace engine::physics
