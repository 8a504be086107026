/// Questions to the 3D physics scene (rays, sweeps, overlaps) and its settings: gravity, the
/// layer collision matrix, solver iterations and the sleeping threshold.
///
/// Queries see the scene as it is now: objects moved, added or put on another layer since the
/// last step are found where they are. Hits are returned nearest first; overlaps in the order of
/// the colliders' handles, which is the same from run to run.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Object.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    vec3 point{0};
    /// The surface normal at `point`, facing the caster.
    vec3 normal{0};
    /// Along the ray or sweep from its start, world units; 0 for a collider that overlapped the
    /// start of a sweep (then `point` is the start and `normal` faces back along the sweep).
    float distance = 0;
    Collider* collider = nullptr;
    /// The collider's body; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;

    Transform& transform() const;
};

/// Whether a query reports trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr LayerMask AllLayers = ~LayerMask{0};
    /// Objects on this layer are left out by queries that use the default mask.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask DefaultRaycastLayers = ~(LayerMask{1} << IgnoreRaycastLayer);

    // ---- settings (they outlive the physics world; set them before or after it exists) ----------
    /// Units per second squared; (0, -9.81, 0) until the game sets its own.
    static vec3 gravity();
    static void setGravity(vec3 gravity);
    /// Solver passes for bodies that ask for no count of their own (the game uses 4 or 6).
    static int defaultSolverIterations();
    static void setDefaultSolverIterations(int iterations);
    /// Mass-normalised kinetic energy (units²/s²) under which a body may fall asleep, for bodies
    /// that keep the default.
    static float defaultSleepThreshold();
    static void setDefaultSleepThreshold(float energy);
    /// Whether queries with `QueryTriggers::UseGlobal` report triggers (true at start).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    /// Makes colliders on layers `a` and `b` pass through each other (or collide again). Contacts
    /// already touching end at the next step.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    /// The layers that `layer` collides with.
    static LayerMask layerCollisionMask(int layer);

    // ---- queries ------------------------------------------------------------------------------
    /// The nearest collider that the ray from `origin` along `direction` meets within
    /// `maxDistance`. Colliders that contain the origin are not hit. Allocates nothing.
    static std::optional<RaycastHit> raycast(vec3 origin, vec3 direction, float maxDistance = Infinity,
                                             LayerMask mask = DefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// The colliders the ray meets, nearest first, written into `results`; returns how many.
    /// When more are met than fit, the nearest are kept. Allocates nothing, so it suits queries
    /// made every frame.
    static int raycastNonAlloc(vec3 origin, vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, LayerMask mask = DefaultRaycastLayers,
                               QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> raycastAll(vec3 origin, vec3 direction, float maxDistance = Infinity,
                                              LayerMask mask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// A sphere of `radius` swept from `origin`; colliders it overlaps at the start are not hit.
    static std::optional<RaycastHit> sphereCast(vec3 origin, float radius, vec3 direction,
                                                float maxDistance = Infinity,
                                                LayerMask mask = DefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// A capsule between the centres of its end spheres `point1` and `point2`, swept; colliders it
    /// overlaps at the start are not hit.
    static std::optional<RaycastHit> capsuleCast(vec3 point1, vec3 point2, float radius, vec3 direction,
                                                 float maxDistance = Infinity,
                                                 LayerMask mask = DefaultRaycastLayers,
                                                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider the capsule touches on its way, those it overlaps at the start included
    /// (at distance 0); nearest first.
    static std::vector<RaycastHit> capsuleCastAll(vec3 point1, vec3 point2, float radius, vec3 direction,
                                                  float maxDistance = Infinity,
                                                  LayerMask mask = DefaultRaycastLayers,
                                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider that touches or lies inside the sphere; each once.
    static std::vector<Collider*> overlapSphere(vec3 center, float radius, LayerMask mask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    static bool checkSphere(vec3 center, float radius, LayerMask mask = DefaultRaycastLayers,
                            QueryTriggers triggers = QueryTriggers::UseGlobal);
};

} // namespace engine
