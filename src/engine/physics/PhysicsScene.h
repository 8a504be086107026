/// The inside of the physics world, for the physics sources only (game code never includes it):
/// Bullet's world, the actors that stand for bodies and colliders in it, the global settings and
/// the conversions between the engine's maths and Bullet's (`PhysicsPoses.h`).
///
/// Structure changes (enabling, disabling, reshaping) are queued and applied by `sync`, which
/// every step, query and body call runs first, so the scene is always seen as it is now.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsPoses.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Joint;
class CharacterController;
} // namespace engine

namespace engine::physics {

/// Settings of `Physics`, kept while no world exists.
struct Settings {
    vec3 gravity{0, -9.81f, 0};
    int solverIterations = 6;
    float sleepThreshold = 0.005f;
    bool queriesHitTriggers = true;
    std::array<LayerMask, LayerCount> collides = [] {
        std::array<LayerMask, LayerCount> all{};
        all.fill(~LayerMask{0});
        return all;
    }();
};
Settings& settings();

enum class ActorKind : uint8_t {
    Body,       // a Rigidbody and its solid colliders, as one Bullet rigid body
    Static,     // a solid collider without a body
    Trigger,    // a trigger collider, riding on the pose of its body when it has one
    Controller, // a character controller's capsule
};

/// One Bullet collision object and what it stands for.
struct Actor {
    ActorKind kind = ActorKind::Static;
    Rigidbody* body = nullptr;                     // Body: its body. Trigger: the body it rides on, if any
    Collider* collider = nullptr;                  // Static, Trigger, Controller
    std::unique_ptr<btCollisionObject> object;     // a btRigidBody for bodies
    std::unique_ptr<btCompoundShape> compound;     // a body with several parts, or one off its centre
    std::unique_ptr<btCollisionShape> placeholder; // a body without parts
    std::vector<Collider*> parts;                  // Body: its solid colliders, in compound child order
    vec3 centerOfMass{0};                          // Body: the Bullet body's origin, in the object's axes
    Pose previous, current;                        // Body: the object's pose after the last two steps
    uint32_t writtenVersion = ~0u; // the transform's version when this scene last set or read it
    int layer = 0;
    int depth = 0; // Body: ancestors above its object, so parents are written first
    bool inWorld = false;
    bool dirty = false;     // Body: waits for a rebuild
    bool fresh = true;      // Body: not built since it was enabled
    bool moving = false;    // a static collider that game code has moved
    bool needsDraw = false; // Body: the interpolated pose is still changing

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
    /// The object whose transform places this actor.
    Object& owner() const;
    /// The collider for a compound child index (or -1).
    Collider* partAt(int childIndex) const;
    bool isDynamic() const;
};

inline Actor* actorOf(const btCollisionObject* object) {
    return object ? static_cast<Actor*>(object->getUserPointer()) : nullptr;
}

class PhysicsScene {
public:
    /// The scene of the current physics world, or nullptr.
    static PhysicsScene* current();

    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // ---- from the components ------------------------------------------------------------------
    void colliderEnabled(Collider& collider);
    void colliderDisabled(Collider& collider);
    /// Shape, trigger flag or material changed.
    void colliderChanged(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);
    /// Mass, centre of mass, kinematic, collision detection: the body is rebuilt.
    void bodyChanged(Rigidbody& body);
    /// Gravity, drag, constraints, sleeping: applied at once.
    void bodySettingsChanged(Rigidbody& body);
    void jointEnabled(Joint& joint);
    void jointDisabled(Joint& joint);
    void jointChanged(Joint& joint);
    void layerChanged(Object& object);
    void layerMatrixChanged();
    void gravityChanged();

    // ---- the step -----------------------------------------------------------------------------
    /// Applies queued structure changes and follows transforms that game code moved.
    void sync();
    /// Makes one body current (structure and pose) before game code reads or pushes it.
    void prepare(Actor& body);
    void step(float seconds);
    void interpolate(float fraction);
    void close();
    int64_t stepCount() const { return m_steps; }

    // ---- for queries and the controller -------------------------------------------------------
    btDiscreteDynamicsWorld& world() { return *m_world; }
    Collider* colliderOf(const btCollisionObject* object, int childIndex) const;
    /// Whether two actors may touch (layers, kinds, detection switches).
    bool pairAllowed(const Actor& a, const Actor& b) const;
    /// The world pose of a collider's shape.
    static btTransform shapePose(const Collider& collider);
    /// Writes a moved controller's pose into Bullet.
    void controllerMoved(Actor& actor);

private:
    void place(Collider& collider);
    void detach(Collider& collider);
    void buildShape(Collider& collider, bool forBody);
    void addActor(Actor& actor);
    void removeActor(Actor& actor);
    void takeOut(Actor& body);
    void rebuild(Actor& body);
    void applySettings(Actor& body);
    void buildJoint(Joint& joint);
    void dropJoint(Joint& joint);
    void dropJointsOf(const Rigidbody& body);
    void followTransforms();
    void teleport(Actor& body);
    void moveStatic(Actor& actor);
    void writeTransform(Actor& body, const Pose& pose);
    void afterStep();
    void deliverContacts();
    void sortBodies();
    /// The length of the steps being taken, or the fixed step before the first.
    float stepSeconds() const;

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btOverlapFilterCallback> m_filter;

    std::vector<Actor*> m_actors; // everything in the scene, in the order added
    std::vector<Actor*> m_bodies; // Body actors, parents before children
    bool m_bodiesUnsorted = false;
    std::vector<Collider*> m_pending;
    std::vector<Actor*> m_dirtyBodies;
    std::vector<Joint*> m_joints;
    bool m_jointsPending = false;
    bool m_structureDirty = false;
    bool m_syncing = false;
    float m_stepSeconds = 0;
    int64_t m_steps = 0;

    // Contacts, kept from one step to the next.
    /// Two colliders touching, or one in the other's trigger.
    struct Touch {
        uint64_t keyA = 0, keyB = 0; // handles of the two colliders, lower first
        Ref<Collider> a, b;
        bool trigger = false;
        const btPersistentManifold* manifold = nullptr; // this step's, only while gathering
        bool swapped = false;                           // the manifold's body 0 is side b

        friend bool operator<(const Touch& x, const Touch& y) {
            return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
        }
        bool sameAs(const Touch& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };
    std::vector<Touch> m_touching;
    std::vector<Touch> m_touchingNow;
    std::vector<ContactPoint> m_points;
    std::vector<vec3> m_otherSide;
};

} // namespace engine::physics
