/*
 * Answers rays, sweeps and overlap tests against the current physics scene, and holds the
 * accessors for the global physics settings. A query fetches the scene through `readyScene`, which
 * synchronises it first, then runs a Bullet test with a callback that filters and collects hits.
 * Filtering has two stages: `Filter::object` drops whole objects before the detailed test, and
 * `Filter::collider` judges the collider behind each reported hit. Sweeps also run an overlap test
 * at their start, so that what the shape already touches is kept apart from what it meets on the
 * way.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics;

namespace {

// Rays and sweeps reach no further than this, world units: Bullet needs an end point.
constexpr float LongestQuery = 100000.0f;
// Overlaps count surfaces this close as touching, world units.
constexpr float OverlapTolerance = 1e-4f;

bool validLayer(int layer) {
    return layer >= 0 && layer < LayerCount;
}

// The global setting is read at the time of the query, and only for `UseGlobal`.
bool hitsTriggers(QueryTriggers triggers) {
    return triggers == QueryTriggers::Collide ||
           (triggers == QueryTriggers::UseGlobal && settings().queriesHitTriggers);
}

/// What every query lets through: a live collider of the scene on one of `mask`'s layers,
/// triggers only when asked.
struct Filter {
    LayerMask mask;
    bool triggers;

    // Runs on whole Bullet objects. Layers are not checked here, because the colliders under one
    // body may sit on objects with different layers; that waits until the part is known.
    bool object(const btBroadphaseProxy* proxy) const {
        const Actor* a = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!a) return false;
        return triggers || a->kind != ActorKind::Trigger;
    }
    bool collider(const Collider* c) const {
        if (!c || !c->isActiveAndEnabled()) return false;
        if (c->isTrigger() && !triggers) return false;
        // Bit n of the mask stands for layer n: mask 0b101 lets layers 0 and 2 through, but not
        // layer 1.
        return (mask >> c->object().layer()) & 1u;
    }
};

// `c` must not be null. A zero normal stays zero, since normalising it would divide by zero.
RaycastHit makeHit(Collider* c, vec3 point, vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    return hit;
}

// For a compound, Bullet puts the child's number in the triangle index; for a triangle mesh it is
// the triangle's number. -1 says that no part was given.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

/// A reported hit normal in world axes: Bullet gives it in the hit object's axes unless it says
/// otherwise.
vec3 worldNormal(const btCollisionObject& hitObject, const btVector3& normal, bool normalInWorld) {
    // Only the rotation is applied: a normal is a direction and must not pick up the object's
    // position.
    return toVec3(normalInWorld ? normal : hitObject.getWorldTransform().getBasis() * normal);
}

/// The hit of a ray from `from` to `to` that Bullet reports, on collider `c`.
RaycastHit rayHit(Collider* c, const btCollisionWorld::LocalRayResult& r, bool normalInWorld, vec3 from,
                  vec3 to) {
    // The fraction runs from 0 at `from` to 1 at `to`: on a ray 50 units long, 0.2 is a hit at
    // distance 10.
    const float fraction = float(r.m_hitFraction);
    return makeHit(c, glm::mix(from, to, fraction),
                   worldNormal(*r.m_collisionObject, r.m_hitNormalLocal, normalInWorld),
                   fraction * glm::length(to - from));
}

/// What both ray callbacks share: the filter, and each hit made into a `RaycastHit`; `take`
/// keeps it and answers Bullet with the fraction of the ray still to search.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const PhysicsScene& scene, Filter filter, vec3 from, vec3 to)
        : scene(scene), filter(filter), from(from), to(to) {}

    // Replaces Bullet's own group and mask test, so the filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) final {
        Collider* c = scene.colliderOf(r.m_collisionObject, childIndex(r.m_localShapeInfo));
        // Returning the unchanged fraction makes the ray go on as if the rejected collider were
        // not there. A smaller value would hide what lies behind it.
        if (!filter.collider(c)) return m_closestHitFraction;
        const RaycastHit hit = rayHit(c, r, normalInWorld, from, to);
        // Bullet's `hasHit` looks at this field, which an override has to fill itself.
        m_collisionObject = r.m_collisionObject;
        return take(hit, r.m_hitFraction);
    }
    virtual btScalar take(const RaycastHit& hit, btScalar fraction) = 0;

    const PhysicsScene& scene;
    Filter filter;
    vec3 from, to;
};

struct RayHits final : RayCollector {
    RayHits(const PhysicsScene& scene, Filter filter, vec3 from, vec3 to, bool all)
        : RayCollector(scene, filter, from, to), all(all) {}

    btScalar take(const RaycastHit& hit, btScalar fraction) override {
        if (all) {
            hits.push_back(hit);
            // The fraction is left alone, so Bullet goes on reporting hits at any distance along
            // the ray, in no particular order.
            return m_closestHitFraction;
        }
        closest = hit; // no vector: the nearest-hit ray is asked every frame per finger
        // Shortens the ray to this hit. Bullet then skips what lies farther away, so a later hit
        // can replace this one without a comparison here.
        m_closestHitFraction = fraction;
        return fraction;
    }

    bool all;
    std::vector<RaycastHit> hits;      // every hit, when `all`
    std::optional<RaycastHit> closest; // otherwise the nearest so far
};

/// Every hit into a caller's buffer, kept sorted nearest first; when the buffer is full a nearer
/// hit pushes the farthest out.
struct RayInto final : RayCollector {
    RayInto(const PhysicsScene& scene, Filter filter, vec3 from, vec3 to, std::span<RaycastHit> results)
        : RayCollector(scene, filter, from, to), results(results) {}

    btScalar take(const RaycastHit& hit, btScalar) override {
        const size_t capacity = results.size();
        size_t place = static_cast<size_t>(count);
        // Behind equal distances, so hits at the same distance keep the order they came in.
        while (place > 0 && results[place - 1].distance > hit.distance)
            --place;
        // Reached when the buffer is full and nothing in it is farther than this hit, which is
        // then dropped.
        if (place >= capacity) return m_closestHitFraction;
        // Entries that stay, leaving room for the new one. With a full buffer of 3 holding
        // distances 2, 5 and 9, a hit at 4 gets place 1 and `kept` 2: the 5 moves to the last slot
        // over the 9, leaving 2, 4, 5.
        const size_t kept = std::min(static_cast<size_t>(count), capacity - 1);
        for (size_t i = kept; i > place; --i)
            results[i] = results[i - 1];
        results[place] = hit;
        count = static_cast<int>(kept + 1);
        return m_closestHitFraction;
    }

    std::span<RaycastHit> results;
    int count = 0;
};

// Collects what a moving shape meets. `length` is the full length of the sweep and turns Bullet's
// fraction into a distance. `skip` has to be filled before the sweep starts.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(const PhysicsScene& scene, Filter filter, float length, bool all)
        : scene(scene), filter(filter), length(length), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c = scene.colliderOf(r.m_hitCollisionObject, childIndex(r.m_localShapeInfo));
        if (!filter.collider(c)) return m_closestHitFraction;
        // Keeps the fraction unchanged, so a collider overlapped at the start does not stop the
        // sweep or hide others behind it.
        if (std::find(skip.begin(), skip.end(), c) != skip.end()) return m_closestHitFraction;
        // Bullet reports the hit point in world space, whatever the field's name says.
        const RaycastHit hit =
            makeHit(c, toVec3(r.m_hitPointLocal),
                    worldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld),
                    float(r.m_hitFraction) * length);
        // A shape can meet several triangles or parts of one collider, in any order, so a nearer
        // hit replaces the one stored for it.
        if (all) {
            // One hit per collider: the first time it is met.
            auto same =
                std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const PhysicsScene& scene;
    Filter filter;
    float length;
    bool all;
    std::vector<Collider*> skip; // those overlapped at the start
    std::vector<RaycastHit> hits;
};

// Gathers the colliders that touch a probe object. `probe` is compared by address, so it must be
// the very object handed to `contactTest`.
struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    OverlapHits(const PhysicsScene& scene, Filter filter, const btCollisionObject& probe)
        : scene(scene), filter(filter), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.object(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The distance is negative while the surfaces overlap. A gap of 0.00005 still counts as
        // touching, one of 0.0005 does not.
        if (point.getDistance() > OverlapTolerance) return 0;
        // Bullet may put the probe on either side of the pair, so both the other object and its
        // part index are picked by this test.
        const bool probeFirst = w0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        Collider* c = scene.colliderOf(other->getCollisionObject(), probeFirst ? index1 : index0);
        // One pair can report several contact points; the search keeps each collider in the list
        // once.
        if (filter.collider(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const PhysicsScene& scene;
    Filter filter;
    const btCollisionObject& probe;
    std::vector<Collider*> found;
};

// Gives overlap results an order that does not depend on how Bullet walks its pairs: by index,
// then by generation where the index is equal.
bool byHandle(const Collider* a, const Collider* b) {
    const HandleId x = a->handle(), y = b->handle();
    return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}

// Stable, so hits at equal distance stay in the order they were reported.
void sortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Null when there is no current scene, which the queries answer with an empty result.
PhysicsScene* readyScene() {
    PhysicsScene* scene = PhysicsScene::current();
    if (scene) scene->sync();
    return scene;
}

std::vector<Collider*> overlapShape(PhysicsScene& scene, btCollisionShape& shape, const btTransform& pose,
                                    Filter filter) {
    // The probe is never added to the world, so it affects nothing there and can live on the
    // stack.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits hits(scene, filter, probe);
    scene.world().contactTest(&probe, hits);
    std::sort(hits.found.begin(), hits.found.end(), byHandle);
    // `found` is a member of a local object, so without the move it would be copied.
    return std::move(hits.found);
}

/// A capsule between two end centres: Bullet's capsule stands along y around its middle.
struct CapsuleProbe {
    btCapsuleShape shape;
    btTransform pose;
    // Bullet's capsule height is the distance between the end centres, without the caps: ends at
    // (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2, a middle at (0, 1, 0) and 3 units
    // from tip to tip. Ends that practically coincide have no direction to normalise, so the
    // capsule keeps its default orientation.
    CapsuleProbe(vec3 p1, vec3 p2, float radius)
        : shape(radius, glm::length(p2 - p1)),
          pose(toBt((p1 + p2) * 0.5f, glm::length(p2 - p1) > 1e-6f
                                          ? rotationBetween(vec3(0, 1, 0), glm::normalize(p2 - p1))
                                          : quat(1, 0, 0, 0))) {}
};

// Moves `shape` along `direction` without turning it. With `all` the result holds one hit per
// collider, nearest first; otherwise at most the nearest. A direction close to zero gives no hits.
std::vector<RaycastHit> sweep(PhysicsScene& scene, btConvexShape& shape, const btTransform& start,
                              vec3 direction, float maxDistance, Filter filter, bool all) {
    if (glm::length(direction) < 1e-9f) return {};
    const vec3 dir = glm::normalize(direction);
    // Also turns an infinite `maxDistance` into a finite end point.
    const float length = std::min(maxDistance, LongestQuery);
    btTransform end = start;
    end.setOrigin(start.getOrigin() + toBt(dir * length));
    SweepHits hits(scene, filter, length, all);
    // What the shape already overlaps at the start is not met on the way.
    hits.skip = overlapShape(scene, shape, start, filter);
    scene.world().convexSweepTest(&shape, start, end, hits);
    sortByDistance(hits.hits);
    // Colliders overlapped at the start have no meeting point, so they get the start position,
    // distance 0 and a normal against the motion. They go in front, which keeps the list sorted.
    // Without `all` they are left out: a cast that begins inside a wall ignores that wall.
    if (all) {
        std::vector<RaycastHit> overlapped;
        for (Collider* c : hits.skip)
            overlapped.push_back(makeHit(c, toVec3(start.getOrigin()), -dir, 0));
        hits.hits.insert(hits.hits.begin(), overlapped.begin(), overlapped.end());
    }
    return std::move(hits.hits);
}

} // namespace

// Needs a hit that has a collider, as those made by the queries do.
Transform& RaycastHit::transform() const {
    return collider->transform();
}

// ---- settings -----------------------------------------------------------------------------------

vec3 Physics::gravity() {
    return settings().gravity;
}
void Physics::setGravity(vec3 gravity) {
    settings().gravity = gravity;
    if (PhysicsScene* scene = PhysicsScene::current()) scene->gravityChanged();
}
int Physics::defaultSolverIterations() {
    return settings().solverIterations;
}
// Zero and negative counts become 1. The value is only stored; no call to the scene follows,
// unlike in `setGravity`.
void Physics::setDefaultSolverIterations(int iterations) {
    settings().solverIterations = std::max(1, iterations);
}
float Physics::defaultSleepThreshold() {
    return settings().sleepThreshold;
}
void Physics::setDefaultSleepThreshold(float energy) {
    settings().sleepThreshold = std::max(0.0f, energy);
}
bool Physics::queriesHitTriggers() {
    return settings().queriesHitTriggers;
}
void Physics::setQueriesHitTriggers(bool hit) {
    settings().queriesHitTriggers = hit;
}

// Keeps the layer matrix symmetric: for layers 3 and 5 it changes bit 5 of row 3 and bit 3 of row
// 5. Layers out of range are ignored.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    auto& collides = settings().collides;
    const LayerMask before = collides[size_t(a)];
    if (ignore) {
        collides[size_t(a)] &= ~(LayerMask{1} << b);
        collides[size_t(b)] &= ~(LayerMask{1} << a);
    } else {
        collides[size_t(a)] |= LayerMask{1} << b;
        collides[size_t(b)] |= LayerMask{1} << a;
    }
    // Comparing row `a` is enough, since row `b` mirrors it. Setting what already holds does not
    // disturb the scene.
    if (collides[size_t(a)] != before)
        if (PhysicsScene* scene = PhysicsScene::current()) scene->layerMatrixChanged();
}

// An invalid layer counts as not ignored, whereas `layerCollisionMask` gives it an empty mask.
bool Physics::getIgnoreLayerCollision(int a, int b) {
    if (!validLayer(a) || !validLayer(b)) return false;
    return !((settings().collides[size_t(a)] >> b) & 1u);
}

LayerMask Physics::layerCollisionMask(int layer) {
    return validLayer(layer) ? settings().collides[size_t(layer)] : 0;
}

// ---- queries ------------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!scene || glm::length(direction) < 1e-9f || !(maxDistance > 0)) return std::nullopt;
    // The length of `direction` does not matter: (0, 0, 5) with a `maxDistance` of 10 ends 10
    // units away.
    const vec3 to = origin + glm::normalize(direction) * std::min(maxDistance, LongestQuery);
    RayHits ray(*scene, {mask, hitsTriggers(triggers)}, origin, to, false);
    scene->world().rayTest(toBt(origin), toBt(to), ray);
    return ray.closest;
}

// Returns how many entries were written, nearest first; those past the count keep their old
// contents. When more hits exist than fit, the nearest ones are kept.
int Physics::raycastNonAlloc(vec3 origin, vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             LayerMask mask, QueryTriggers triggers) {
    if (results.empty()) return 0;
    // With room for one hit, the nearest-hit ray does the job and lets Bullet cut the search
    // short.
    if (results.size() == 1) {
        const std::optional<RaycastHit> hit = raycast(origin, direction, maxDistance, mask, triggers);
        if (hit) results.front() = *hit;
        return hit ? 1 : 0;
    }
    PhysicsScene* scene = readyScene();
    if (!scene || glm::length(direction) < 1e-9f || !(maxDistance > 0)) return 0;
    const vec3 to = origin + glm::normalize(direction) * std::min(maxDistance, LongestQuery);
    RayInto ray(*scene, {mask, hitsTriggers(triggers)}, origin, to, results);
    scene->world().rayTest(toBt(origin), toBt(to), ray);
    return ray.count;
}

// Hits are not merged by collider as in sweeps, so a mesh crossed at two triangles can appear
// twice.
std::vector<RaycastHit> Physics::raycastAll(vec3 origin, vec3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    if (!scene || glm::length(direction) < 1e-9f || !(maxDistance > 0)) return {};
    const vec3 to = origin + glm::normalize(direction) * std::min(maxDistance, LongestQuery);
    RayHits ray(*scene, {mask, hitsTriggers(triggers)}, origin, to, true);
    scene->world().rayTest(toBt(origin), toBt(to), ray);
    sortByDistance(ray.hits);
    return std::move(ray.hits);
}

std::optional<RaycastHit> Physics::sphereCast(vec3 origin, float radius, vec3 direction, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    if (!scene || !(maxDistance > 0)) return std::nullopt;
    // Zero or negative radii become a tiny ball, so the shape keeps a valid size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    auto hits = sweep(*scene, sphere, toBt(origin, quat(1, 0, 0, 0)), direction, maxDistance,
                      {mask, hitsTriggers(triggers)}, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::capsuleCast(vec3 point1, vec3 point2, float radius, vec3 direction,
                                               float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    if (!scene || !(maxDistance > 0)) return std::nullopt;
    CapsuleProbe capsule(point1, point2, std::max(radius, 1e-4f));
    auto hits = sweep(*scene, capsule.shape, capsule.pose, direction, maxDistance,
                      {mask, hitsTriggers(triggers)}, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Unlike `capsuleCast`, this one also reports what the capsule overlaps at the start, and accepts
// a distance of 0.
std::vector<RaycastHit> Physics::capsuleCastAll(vec3 point1, vec3 point2, float radius, vec3 direction,
                                                float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    if (!scene || maxDistance < 0) return {};
    CapsuleProbe capsule(point1, point2, std::max(radius, 1e-4f));
    const Filter filter{mask, hitsTriggers(triggers)};
    // With no path to sweep this is a plain overlap test. There is no motion to derive a normal
    // from, so it is zero; the point is the capsule's middle.
    if (maxDistance == 0 || glm::length(direction) < 1e-9f) {
        std::vector<RaycastHit> hits;
        for (Collider* c : overlapShape(*scene, capsule.shape, capsule.pose, filter))
            hits.push_back(makeHit(c, (point1 + point2) * 0.5f, vec3(0), 0));
        return hits;
    }
    return sweep(*scene, capsule.shape, capsule.pose, direction, maxDistance, filter, true);
}

// The colliders come in handle order, not by distance.
std::vector<Collider*> Physics::overlapSphere(vec3 center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsScene* scene = readyScene();
    if (!scene) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    return overlapShape(*scene, sphere, toBt(center, quat(1, 0, 0, 0)), {mask, hitsTriggers(triggers)});
}

// Builds the whole overlap list just to see whether it is empty, so it costs as much as
// `overlapSphere`.
bool Physics::checkSphere(vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    return !overlapSphere(center, radius, mask, triggers).empty();
}

} // namespace engine
