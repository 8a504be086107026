// The scene itself: Bullet's world and the global settings, the actors, and what the components
// tell it when they are enabled, disabled or changed.
#include "engine/physics/PhysicsScene.h"

#include "engine/base/Time.h"
#include "engine/physics/SolverWorld.h"

#include <algorithm>

namespace engine::physics {
namespace {

// Owns Bullet's world and turns component events into queued work. Enabling or changing a collider
// or body puts it in m_pending or m_dirtyBodies and sets m_structureDirty, while disabling cuts
// its links at once. As pairs form, Bullet calls PairFilter, which reads the Actor behind each
// object and leaves the decision to pairAllowed. Actors belong to their components and the scene
// lists them by raw pointer, so each must be unlisted before it is freed. The scene constructed
// last is the current one.
PhysicsScene* g_scene = nullptr;

// Seconds a body must stay below its sleep threshold before it falls asleep.
constexpr float SecondsBeforeSleep = 1.0f;
// A body with no colliders still needs a shape in Bullet; it touches nothing.
constexpr float PlaceholderRadius = 0.05f;

// Takes the place of Bullet's default product: 0.2 against 0.6 gives 0.4 here, not 0.12.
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
        // An object with no Actor behind it pairs with nothing.
        if (!a || !b) return false;
        return m_scene.pairAllowed(*a, *b);
    }

private:
    const PhysicsScene& m_scene;
};

} // namespace

Settings& settings() {
    // A function-local static outlives every scene, so values set without a world are there when
    // the next one is constructed.
    static Settings s;
    return s;
}

// ---- actors -------------------------------------------------------------------------------------

Object& Actor::owner() const {
    return kind == ActorKind::Body ? body->object() : collider->object();
}

// Without a compound the body has no child indices, so the first part answers for the whole body,
// as it does for index -1. With three parts, index 2 gives the last one and index 3 gives null.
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
    // Once this callback is set, Bullet asks it instead of comparing group and mask bits, which is
    // why actors can be added with AllFilter on both sides.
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
    // Must run while m_world still exists, because removing actors and constraints goes through
    // it.
    close();
    // A scene constructed later may have taken over the pointer; leave that one in place.
    if (g_scene == this) g_scene = nullptr;
}

void PhysicsScene::close() {
    // Components outlive the scene when the world closes: cut every link to Bullet.
    for (Joint* joint : std::vector<Joint*>(m_joints))
        dropJoint(*joint);
    m_joints.clear();
    // Walks a copy, because removeActor erases non-body actors from m_actors.
    for (Actor* actor : std::vector<Actor*>(m_actors)) {
        if (actor->kind == ActorKind::Body) {
            for (Collider* part : actor->parts) {
                // Parts point at the actor that is freed below, so their links are cleared first.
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
    // A flag left set would make colliderEnabled return early in a later scene, and the collider
    // would not be queued there.
    for (Collider* c : m_pending)
        c->m_pending = false;
    m_pending.clear();
    m_dirtyBodies.clear();
    m_touching.clear();
    m_touchingNow.clear();
}

bool PhysicsScene::pairAllowed(const Actor& a, const Actor& b) const {
    if (&a == &b) return false;
    // Tests bit b.layer in the row of a.layer: for layers 3 and 5, a row 3 with bit 5 cleared
    // refuses the pair. Only one row is read, so the matrix has to be symmetric for the order of
    // the pair not to matter.
    if (!((settings().collides[size_t(a.layer)] >> b.layer) & 1u)) return false;
    // A body without parts has only its placeholder sphere, which must not touch anything. A
    // trigger follows the switch of the body it rides on; actors with no body always detect.
    const auto detects = [](const Actor& x) {
        if (x.kind == ActorKind::Body) return x.body->detectCollisions() && !x.parts.empty();
        return !x.body || x.body->detectCollisions();
    };
    if (!detects(a) || !detects(b)) return false;
    if (a.kind == ActorKind::Trigger || b.kind == ActorKind::Trigger) {
        if (a.body && a.body == b.body) return false; // a body's own trigger
        // At least one side must be able to move, so a bodiless trigger ignores a static until
        // game code has moved one of them.
        const auto movable = [](const Actor& x) {
            return x.kind == ActorKind::Body || x.kind == ActorKind::Controller || x.body || x.moving;
        };
        return movable(a) || movable(b);
    }
    // Solid pairs need a non-kinematic body on one side, so kinematic against static, or
    // controller against static, makes no pair.
    return a.isDynamic() || b.isDynamic();
}

float PhysicsScene::stepSeconds() const {
    return m_stepSeconds > 0 ? m_stepSeconds : Time::fixedDeltaTime();
}

Collider* PhysicsScene::colliderOf(const btCollisionObject* object, int childIndex) const {
    const Actor* actor = actorOf(object);
    return actor ? actor->partAt(childIndex) : nullptr;
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsScene::colliderEnabled(Collider& c) {
    // The flag mirrors membership of m_pending and keeps a collider from being queued twice.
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

// Detaches before queueing, so the old actor or compound stops using the shape before a new one is
// made. An inactive collider only has its shape marked stale.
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
    // The actor starts dirty and outside Bullet's world, holding just the placeholder shape. It is
    // queued directly because takeOut is for actors that already exist.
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
        // Links are cut by hand rather than through detach, which would erase from a.parts while
        // this loop walks it. With m_actor null, the later detach in place does nothing.
        part->m_actor = nullptr;
        part->m_part = -1;
        colliderEnabled(*part); // back to static or to a body further up, unless it goes too
    }
    a.parts.clear();
    for (Actor* other : m_actors) {
        if (other->kind == ActorKind::Trigger && other->body == &rb) colliderChanged(*other->collider);
    }
    // For a body this only takes it out of Bullet, so the lists holding its raw pointer are
    // cleaned separately before the actor is freed.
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
    // A dirty body is out of the world awaiting its rebuild, so it is left alone here.
    if (rb.m_actor && !rb.m_actor->dirty) applySettings(*rb.m_actor);
}

void PhysicsScene::layerChanged(Object& object) {
    const auto refresh = [this](Actor& a) {
        a.layer = a.owner().layer();
        // Pairs Bullet already holds were accepted under the old layer; refreshing the proxy drops
        // them and has the filter asked again.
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
} // namespace engine::physics
