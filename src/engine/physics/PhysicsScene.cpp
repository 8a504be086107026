#include "engine/physics/PhysicsScene.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joints.h"
#include "engine/physics/SolverWorld.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

PhysicsScene* g_scene = nullptr;

// Seconds a body must stay below its sleep threshold before it falls asleep.
constexpr float SecondsBeforeSleep = 1.0f;
// Bullet's sleep test compares speeds; this turns the energy threshold into an angular one.
constexpr float AngularSleepFactor = 2.0f;
// A body with no colliders still needs a shape in Bullet; it touches nothing.
constexpr float PlaceholderRadius = 0.05f;

btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

/// Bullet asks it for every pair of overlapping boxes; it answers with the scene's rules.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& scene) : m_scene(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Actor* a = actorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Actor* b = actorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        return m_scene.pairAllowed(*a, *b);
    }

private:
    const PhysicsScene& m_scene;
};

Pose poseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

// The object's pose from its Bullet body's, and back.
Pose objectPose(const btTransform& body, vec3 centerOfMass) {
    const quat r = toQuat(body.getRotation());
    return {toVec3(body.getOrigin()) - r * centerOfMass, r};
}
btTransform bodyPose(const Pose& object, vec3 centerOfMass) {
    return toBt(object.position + object.rotation * centerOfMass, object.rotation);
}

bool isIdentity(quat q) {
    return std::abs(std::abs(q.w) - 1.0f) < 1e-6f;
}

} // namespace

Settings& settings() {
    static Settings s;
    return s;
}

// ---- actors -------------------------------------------------------------------------------------

Object& Actor::owner() const {
    return kind == ActorKind::Body ? body->object() : collider->object();
}

Collider* Actor::partAt(int childIndex) const {
    if (kind != ActorKind::Body) return collider;
    if (parts.empty()) return nullptr;
    if (!compound || childIndex < 0) return parts.front();
    return childIndex < int(parts.size()) ? parts[size_t(childIndex)] : nullptr;
}

bool Actor::isDynamic() const {
    return kind == ActorKind::Body && !body->isKinematic();
}

// ---- the scene ----------------------------------------------------------------------------------

PhysicsScene* PhysicsScene::current() {
    return g_scene;
}

PhysicsScene::PhysicsScene() {
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    // Triggers and moving statics are paired with statics on purpose; no warning for it.
    m_dispatcher->setDispatcherFlags(m_dispatcher->getDispatcherFlags() |
                                     btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = makeSolverWorld(m_dispatcher.get(), m_broadphase.get(), m_solver.get(), m_configuration.get());
    m_filter = std::make_unique<PairFilter>(*this);
    m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_filter.get());
    // Statics sleep and are moved by hand; only awake objects need their boxes refreshed.
    m_world->setForceUpdateAllAabbs(false);
    m_world->setGravity(toBt(settings().gravity));
    m_world->getSolverInfo().m_numIterations = settings().solverIterations;
    // Two friction directions per contact keep stacks from creeping sideways at 33 steps a second.
    m_world->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    gDeactivationTime = SecondsBeforeSleep;
    g_scene = this;
}

PhysicsScene::~PhysicsScene() {
    close();
    if (g_scene == this) g_scene = nullptr;
}

void PhysicsScene::close() {
    // Components outlive the scene when the world closes: cut every link to Bullet.
    for (Joint* joint : std::vector<Joint*>(m_joints))
        dropJoint(*joint);
    m_joints.clear();
    for (Actor* actor : std::vector<Actor*>(m_actors)) {
        if (actor->kind == ActorKind::Body) {
            for (Collider* part : actor->parts) {
                part->m_actor = nullptr;
                part->m_part = -1;
            }
            removeActor(*actor);
            actor->body->m_actor.reset();
        } else {
            Collider& c = *actor->collider;
            removeActor(*actor);
            c.m_actor = nullptr;
            c.m_ownActor.reset();
        }
    }
    m_actors.clear();
    m_bodies.clear();
    for (Collider* c : m_pending)
        c->m_pending = false;
    m_pending.clear();
    m_dirtyBodies.clear();
    m_touching.clear();
    m_touchingNow.clear();
}

bool PhysicsScene::pairAllowed(const Actor& a, const Actor& b) const {
    if (&a == &b) return false;
    if (!((settings().collides[size_t(a.layer)] >> b.layer) & 1u)) return false;
    const auto detects = [](const Actor& x) {
        if (x.kind == ActorKind::Body) return x.body->detectCollisions() && !x.parts.empty();
        return !x.body || x.body->detectCollisions();
    };
    if (!detects(a) || !detects(b)) return false;
    if (a.kind == ActorKind::Trigger || b.kind == ActorKind::Trigger) {
        if (a.body && a.body == b.body) return false; // a body's own trigger
        const auto movable = [](const Actor& x) {
            return x.kind == ActorKind::Body || x.kind == ActorKind::Controller || x.body || x.moving;
        };
        return movable(a) || movable(b);
    }
    return a.isDynamic() || b.isDynamic();
}

Collider* PhysicsScene::colliderOf(const btCollisionObject* object, int childIndex) const {
    const Actor* actor = actorOf(object);
    return actor ? actor->partAt(childIndex) : nullptr;
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsScene::colliderEnabled(Collider& c) {
    if (c.m_pending) return;
    c.m_pending = true;
    m_pending.push_back(&c);
    m_structureDirty = true;
}

void PhysicsScene::colliderDisabled(Collider& c) {
    if (c.m_pending) {
        std::erase(m_pending, &c);
        c.m_pending = false;
    }
    detach(c);
}

void PhysicsScene::colliderChanged(Collider& c) {
    c.m_shapeBuilt = false;
    if (!c.isActiveAndEnabled()) return;
    detach(c);
    colliderEnabled(c);
}

void PhysicsScene::bodyEnabled(Rigidbody& rb) {
    if (rb.m_actor) return;
    auto actor = std::make_unique<Actor>();
    Actor& a = *actor;
    a.kind = ActorKind::Body;
    a.body = &rb;
    a.placeholder = std::make_unique<btSphereShape>(PlaceholderRadius);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, a.placeholder.get());
    a.object = std::make_unique<btRigidBody>(info);
    a.object->setUserPointer(&a);
    rb.m_actor = std::move(actor);
    a.dirty = true;
    m_dirtyBodies.push_back(&a);
    m_bodies.push_back(&a);
    m_bodiesUnsorted = true;
    m_actors.push_back(&a);
    m_structureDirty = true;
    // Colliders here and below may now belong to this body, and triggers ride on it.
    for (Collider* c : rb.object().getComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled()) colliderChanged(*c);
}

void PhysicsScene::bodyDisabled(Rigidbody& rb) {
    if (!rb.m_actor) return;
    Actor& a = *rb.m_actor;
    dropJointsOf(rb);
    for (Collider* part : a.parts) {
        part->m_actor = nullptr;
        part->m_part = -1;
        colliderEnabled(*part); // back to static or to a body further up, unless it goes too
    }
    a.parts.clear();
    for (Actor* other : m_actors) {
        if (other->kind == ActorKind::Trigger && other->body == &rb) colliderChanged(*other->collider);
    }
    removeActor(a);
    std::erase(m_actors, &a);
    std::erase(m_bodies, &a);
    std::erase(m_dirtyBodies, &a);
    rb.m_velocity = vec3(0);
    rb.m_angularVelocity = vec3(0);
    rb.m_actor.reset();
}

void PhysicsScene::bodyChanged(Rigidbody& rb) {
    if (rb.m_actor) takeOut(*rb.m_actor);
}

void PhysicsScene::bodySettingsChanged(Rigidbody& rb) {
    if (rb.m_actor && !rb.m_actor->dirty) applySettings(*rb.m_actor);
}

void PhysicsScene::layerChanged(Object& object) {
    const auto refresh = [this](Actor& a) {
        a.layer = a.owner().layer();
        if (a.inWorld) m_world->refreshBroadphaseProxy(a.object.get());
    };
    if (auto* rb = object.getComponent<Rigidbody>(); rb && rb->m_actor) refresh(*rb->m_actor);
    for (Collider* c : object.getComponents<Collider>())
        if (c->m_ownActor) refresh(*c->m_ownActor);
}

void PhysicsScene::layerMatrixChanged() {
    for (Actor* a : m_actors)
        if (a->inWorld) m_world->refreshBroadphaseProxy(a->object.get());
}

void PhysicsScene::gravityChanged() {
    m_world->setGravity(toBt(settings().gravity));
    for (Actor* a : m_bodies)
        if (!a->dirty) applySettings(*a);
}

// ---- placing colliders --------------------------------------------------------------------------

void PhysicsScene::buildShape(Collider& c, bool forBody) {
    const vec3 scale = c.transform().lossyScale();
    c.m_shape = c.makeShape(scale, forBody);
    c.m_builtScale = scale;
    c.m_shapeBuilt = true;
    if (c.m_shape.shape) c.m_shape.shape->setUserPointer(&c);
}

void PhysicsScene::place(Collider& c) {
    Rigidbody* body = nullptr;
    for (Object* o = &c.object(); o; o = o->parent()) {
        if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->m_actor) {
            body = rb;
            break;
        }
    }
    const bool controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    const bool part = body && !c.isTrigger() && !controller;
    detach(c);
    buildShape(c, part);
    if (!c.m_shape.shape) return;

    if (part) {
        Actor& a = *body->m_actor;
        c.m_actor = &a;
        c.m_part = int(a.parts.size());
        a.parts.push_back(&c);
        takeOut(a);
        return;
    }
    auto actor = std::make_unique<Actor>();
    Actor& a = *actor;
    a.kind = controller ? ActorKind::Controller : c.isTrigger() ? ActorKind::Trigger : ActorKind::Static;
    a.collider = &c;
    a.body = a.kind == ActorKind::Trigger ? body : nullptr;
    a.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *a.object;
    o.setUserPointer(&a);
    o.setCollisionShape(c.m_shape.shape.get());
    o.setFriction(c.friction());
    o.setRestitution(c.bounciness());
    o.setWorldTransform(shapePose(c));
    if (a.kind == ActorKind::Static) {
        o.setActivationState(ISLAND_SLEEPING);
    } else {
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.setActivationState(DISABLE_DEACTIVATION);
    }
    if (a.kind == ActorKind::Trigger)
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    a.layer = c.object().layer();
    a.writtenVersion = c.transform().version();
    c.m_ownActor = std::move(actor);
    c.m_actor = &a;
    addActor(a);
}

void PhysicsScene::detach(Collider& c) {
    Actor* a = c.m_actor;
    if (!a) return;
    if (a == c.m_ownActor.get()) {
        removeActor(*a);
        c.m_actor = nullptr;
        c.m_ownActor.reset();
        return;
    }
    // A part of a body: the body leaves Bullet until its rebuild, so no compound points at this
    // collider's shape once it is gone.
    std::erase(a->parts, &c);
    for (size_t i = 0; i < a->parts.size(); ++i)
        a->parts[i]->m_part = int(i);
    takeOut(*a);
    c.m_actor = nullptr;
    c.m_part = -1;
}

void PhysicsScene::addActor(Actor& a) {
    if (a.kind == ActorKind::Body) {
        m_world->addRigidBody(a.rigid(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else {
        m_world->addCollisionObject(a.object.get(), btBroadphaseProxy::AllFilter,
                                    btBroadphaseProxy::AllFilter);
        m_actors.push_back(&a);
    }
    a.inWorld = true;
}

void PhysicsScene::removeActor(Actor& a) {
    if (a.inWorld) {
        if (a.kind == ActorKind::Body) {
            m_world->removeRigidBody(a.rigid());
        } else {
            m_world->removeCollisionObject(a.object.get());
        }
        a.inWorld = false;
    }
    // Bodies stay listed while taken out for a rebuild; bodyDisabled unlists them.
    if (a.kind != ActorKind::Body) std::erase(m_actors, &a);
}

void PhysicsScene::takeOut(Actor& a) {
    if (a.inWorld) {
        m_world->removeRigidBody(a.rigid());
        a.inWorld = false;
    }
    // The old compound may point at shapes about to go.
    a.rigid()->setCollisionShape(a.placeholder.get());
    a.compound.reset();
    dropJointsOf(*a.body);
    if (!a.dirty) {
        a.dirty = true;
        m_dirtyBodies.push_back(&a);
    }
    m_structureDirty = true;
}

// ---- building bodies ----------------------------------------------------------------------------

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
        for (const Placed& p : placed)
            com += p.centroid * (totalVolume > 0 ? p.volume / totalVolume : 1.0f / float(placed.size()));
    }
    a.centerOfMass = com;

    const float mass = std::max(rb.mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = a.placeholder.get();
    if (a.parts.empty()) {
        a.placeholder->calculateLocalInertia(mass, inertia);
    } else if (a.parts.size() == 1 && glm::length(placed[0].position - com) < 1e-6f &&
               isIdentity(placed[0].rotation)) {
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
            const glm::mat3 shift = m * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
            sum += own + shift;
        }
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
        a.previous = a.current = pose;
        a.needsDraw = false;
    }
    a.writtenVersion = t.version();
    a.fresh = false;
    applySettings(a);
    addActor(a);
    for (Joint* joint : m_joints) {
        if (joint->getComponent<Rigidbody>() == &rb || joint->connectedBody() == &rb) jointChanged(*joint);
    }
}

void PhysicsScene::applySettings(Actor& a) {
    Rigidbody& rb = *a.body;
    btRigidBody& b = *a.rigid();
    const bool kinematic = rb.isKinematic();
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(rb.useGravity() && !kinematic ? toBt(settings().gravity) : btVector3(0, 0, 0));

    // Bullet multiplies the velocity by (1 - damping)^dt; the body's drag divides it by (1 + drag dt).
    const float dt = m_stepSeconds > 0 ? m_stepSeconds : Time::fixedDeltaTime();
    const auto damping = [dt](float drag) {
        if (drag <= 0 || dt <= 0) return 0.0f;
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
        ccdThreshold = thinnest;
        ccdRadius = thinnest * btScalar(0.9);
    }
    b.setCcdMotionThreshold(ccdThreshold);
    b.setCcdSweptSphereRadius(ccdRadius);
    b.setUserIndex2(rb.solverIterations());
}

// ---- joints -------------------------------------------------------------------------------------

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
    const btTransform inA = a.getWorldTransform().inverse() * world;
    const btTransform inB = b.getWorldTransform().inverse() * world;
    Joint::Frames frames;
    frames.pivotA = toVec3(inA.getOrigin());
    frames.rotationA = toQuat(inA.getRotation());
    frames.pivotB = toVec3(inB.getOrigin());
    frames.rotationB = toQuat(inB.getRotation());

    joint.m_constraint = joint.makeConstraint(a, b, frames);
    if (!joint.m_constraint) return;
    const float dt = m_stepSeconds > 0 ? m_stepSeconds : Time::fixedDeltaTime();
    if (std::isfinite(joint.breakForce()))
        joint.m_constraint->setBreakingImpulseThreshold(joint.breakForce() * dt);
    m_world->addConstraint(joint.m_constraint.get(), !joint.enableCollision());
    joint.m_builtA = own;
    joint.m_builtB = other;
    a.activate(true);
    if (other) b.activate(true);
}

// ---- sync ---------------------------------------------------------------------------------------

void PhysicsScene::sync() {
    if (m_syncing) return;
    m_syncing = true;
    while (m_structureDirty) {
        m_structureDirty = false;
        std::vector<Collider*> pending;
        pending.swap(m_pending);
        for (Collider* c : pending) {
            c->m_pending = false;
            if (c->isActiveAndEnabled()) place(*c);
        }
        std::vector<Actor*> dirty;
        dirty.swap(m_dirtyBodies);
        for (Actor* a : dirty)
            if (a->dirty) rebuild(*a);
        if (m_jointsPending && !m_structureDirty) {
            m_jointsPending = false;
            for (Joint* joint : std::vector<Joint*>(m_joints))
                if (joint->m_pending) buildJoint(*joint);
        }
    }
    followTransforms();
    m_syncing = false;
}

void PhysicsScene::prepare(Actor& a) {
    if (m_structureDirty) {
        sync();
    } else if (!a.dirty && a.body->transform().version() != a.writtenVersion) {
        teleport(a);
    }
}

btTransform PhysicsScene::shapePose(const Collider& c) {
    const Transform& t = c.transform();
    if (dynamic_cast<const CharacterController*>(&c)) {
        // A controller's capsule stays upright whatever way the character faces.
        return toBt(t.position() + t.rotation() * c.m_shape.offset, quat(1, 0, 0, 0));
    }
    return toBt(t.position() + t.rotation() * c.m_shape.offset, t.rotation() * c.m_shape.rotation);
}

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
        m_syncing = false;
        sync();
        m_syncing = true;
    }
}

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
            const btCollisionObject* other = m->getBody0() == &o   ? m->getBody1()
                                             : m->getBody1() == &o ? m->getBody0()
                                                                   : nullptr;
            if (other) const_cast<btCollisionObject*>(other)->activate(true);
        }
    }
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
    a.writtenVersion = t.version();
}

void PhysicsScene::sortBodies() {
    if (!m_bodiesUnsorted) return;
    m_bodiesUnsorted = false;
    std::stable_sort(m_bodies.begin(), m_bodies.end(),
                     [](const Actor* a, const Actor* b) { return a->depth < b->depth; });
}

// ---- stepping -----------------------------------------------------------------------------------

void PhysicsScene::step(float seconds) {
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
        const Pose target{rb.m_movePosition.value_or(now.position), rb.m_moveRotation.value_or(now.rotation)};
        rb.m_movePosition.reset();
        rb.m_moveRotation.reset();
        b.setWorldTransform(bodyPose(target, a->centerOfMass));
        if (!rb.isKinematic()) b.setInterpolationWorldTransform(b.getWorldTransform());
        b.activate(true);
        a->needsDraw = true;
    }
    m_world->getSolverInfo().m_numIterations = settings().solverIterations;
    m_world->stepSimulation(seconds, 0, seconds);
    ++m_steps;
    afterStep();
    deliverContacts();
}

void PhysicsScene::afterStep() {
    sortBodies();
    for (Actor* a : m_bodies) {
        if (a->dirty) continue;
        btRigidBody& b = *a->rigid();
        Rigidbody& rb = *a->body;
        if (rb.isKinematic() ? !a->needsDraw : !b.isActive() && !a->needsDraw && a->previous == a->current)
            continue;
        if (!rb.isKinematic()) {
            const btVector3 w = b.getAngularVelocity();
            const btScalar limit = rb.maxAngularVelocity();
            if (limit >= 0 && w.length2() > limit * limit) b.setAngularVelocity(w * (limit / w.length()));
        }
        a->previous = a->current;
        a->current = objectPose(b.getWorldTransform(), a->centerOfMass);
        a->needsDraw = !rb.isKinematic() && (a->previous != a->current || b.isActive());
        if (!rb.interpolate() || rb.isKinematic()) writeTransform(*a, a->current);
    }
    // Joints that gave way come apart and go.
    for (Joint* joint : std::vector<Joint*>(m_joints)) {
        if (!joint->m_constraint || joint->m_constraint->isEnabled()) continue;
        const float force = joint->breakForce();
        dropJoint(*joint);
        joint->m_broken = true;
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
        const Pose pose{glm::mix(a->previous.position, a->current.position, fraction),
                        glm::slerp(a->previous.rotation, a->current.rotation, fraction)};
        writeTransform(*a, pose);
        if (a->previous == a->current) a->needsDraw = false;
    }
}

} // namespace engine::physics
