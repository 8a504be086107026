/*
 * Turns Bullet's contact manifolds into enter, stay and exit calls on components.
 * `deliverContacts` builds a sorted list of the collider pairs touching now and merges it with the
 * list kept from the previous step; the difference decides the phase of each notice. Contact
 * points go into one flat buffer that the notices index into, and `tell` then reports each notice
 * to both sides. No handler runs until all notices are ready and the new list is stored, because
 * handlers may destroy colliders or change the scene.
 */
#include "engine/physics/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <algorithm>

namespace engine::physics {
namespace {

// Contact points further apart than this (world units) do not count as touching: Bullet keeps
// points a little beyond contact, and fast bodies get points ahead of time.
constexpr float TouchDistance = 0.01f;

} // namespace

// ---- contacts -----------------------------------------------------------------------------------

namespace {

// Index in the high half, generation in the low: index 3 with generation 1 becomes 0x300000001. A
// reused index with a new generation thus counts as another collider.
uint64_t keyOf(const Collider& c) {
    const HandleId id = c.handle();
    return (uint64_t(id.index) << 32) | id.generation;
}

enum class Phase { Enter, Stay, Exit };

// Holds references rather than pointers, because the handler of an earlier notice may destroy
// either collider. `pointsA` and `pointsB` start two runs of `count` points each; exits and
// triggers leave all three at 0.
struct Notice {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    size_t pointsA = 0, pointsB = 0, count = 0; // into the point buffer
    vec3 impulse{0}, relativeVelocity{0};       // as seen from side a
};

vec3 velocityOf(const Collider& c) {
    const Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : vec3(0);
}

// Calls the components on the collider's own object, then those on its body's object if that is
// another one. Impulse and velocity are stored as side a sees them, so side b gets them negated.
void tell(Collider& self, Collider& other, const Notice& n, std::span<const ContactPoint> points,
          bool sideA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.thisCollider = &self;
    collision.impulse = sideA ? n.impulse : -n.impulse;
    collision.relativeVelocity = sideA ? n.relativeVelocity : -n.relativeVelocity;
    collision.contacts = points;

    Object* objects[2] = {&self.object(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->object() != objects[0])
        objects[1] = &rb->object();
    const Ref<Collider> selfRef(self), otherRef(other);
    for (Object* object : objects) {
        if (!object || !selfRef || !otherRef) continue;
        // A handler may destroy the object being walked, so `alive` is tested before each look at
        // its components.
        const Ref<Object> alive(object);
        // Handlers may add components: walk by index and re-check.
        for (size_t i = 0; alive && i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (n.trigger) {
                switch (n.phase) {
                case Phase::Enter:
                    c->onTriggerEnter(other);
                    break;
                case Phase::Stay:
                    c->onTriggerStay(other);
                    break;
                case Phase::Exit:
                    c->onTriggerExit(other);
                    break;
                }
            } else {
                switch (n.phase) {
                case Phase::Enter:
                    c->onCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    c->onCollisionStay(collision);
                    break;
                case Phase::Exit:
                    c->onCollisionExit(collision);
                    break;
                }
            }
            if (!otherRef) break;
        }
    }
}

} // namespace

void PhysicsScene::deliverContacts() {
    // Gather this step's touching pairs, one per pair of colliders.
    std::vector<Touch>& now = m_touchingNow;
    now.clear();
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const Actor* a0 = actorOf(m->getBody0());
        const Actor* a1 = actorOf(m->getBody1());
        if (!a0 || !a1) continue;
        const bool trigger = a0->kind == ActorKind::Trigger || a1->kind == ActorKind::Trigger;
        // Controllers hear of what they meet through `move`, not as collisions.
        if (!trigger && (a0->kind == ActorKind::Controller || a1->kind == ActorKind::Controller)) continue;
        int first = -1;
        // One close point is enough, and negative distances mean penetration: distances 0.03 and
        // -0.002 pick the second point. Its indices then tell which parts of the two bodies touch.
        for (int j = 0; j < count && first < 0; ++j)
            if (m->getContactPoint(j).getDistance() < TouchDistance) first = j;
        if (first < 0) continue;
        const btManifoldPoint& p = m->getContactPoint(first);
        Collider* c0 = a0->partAt(p.m_index0);
        Collider* c1 = a1->partAt(p.m_index1);
        if (!c0 || !c1) continue;
        Touch t;
        // The smaller key becomes side a, so a pair compares equal from step to step whichever
        // body Bullet lists first. `swapped` is kept so that normals and points can be flipped to
        // match.
        t.swapped = keyOf(*c1) < keyOf(*c0);
        if (t.swapped) std::swap(c0, c1);
        t.keyA = keyOf(*c0);
        t.keyB = keyOf(*c1);
        t.a = Ref<Collider>(c0);
        t.b = Ref<Collider>(c1);
        t.trigger = trigger;
        t.manifold = m;
        now.push_back(std::move(t));
    }
    std::sort(now.begin(), now.end());
    // `std::unique` drops neighbours only, so the sort has to come first; the merge below relies
    // on the same order.
    now.erase(std::unique(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.sameAs(y); }),
              now.end());

    // Compare with the last step's pairs.
    std::vector<Notice> notices;
    m_points.clear();
    m_otherSide.clear();
    const auto addPoints = [this](const Touch& t, Notice& n) {
        const btPersistentManifold& m = *t.manifold;
        Collider* ca = t.a.get();
        Collider* cb = t.b.get();
        n.pointsA = m_points.size();
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            if (p.getDistance() >= TouchDistance) continue;
            // Bullet's normal points from body 1 to body 0.
            const vec3 normal0 = toVec3(p.m_normalWorldOnB);
            const vec3 towardsA = t.swapped ? -normal0 : normal0;
            // Each side is told the point on the other side's surface.
            const vec3 onA = toVec3(t.swapped ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
            const vec3 onB = toVec3(t.swapped ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
            m_points.push_back({onB, towardsA, p.getDistance(), ca, cb});
            n.impulse += towardsA * p.getAppliedImpulse();
            m_otherSide.push_back(onA);
        }
        n.count = m_points.size() - n.pointsA;
        // Side b's mirrored points follow side a's: two points starting at 6 give `pointsA` 6 and
        // `pointsB` 8. `pa` may dangle once `push_back` grows the buffer, so it is fetched anew on
        // each turn.
        n.pointsB = m_points.size();
        for (size_t j = 0; j < n.count; ++j) {
            const ContactPoint& pa = m_points[n.pointsA + j];
            m_points.push_back({m_otherSide[j], -pa.normal, pa.separation, cb, ca});
        }
        m_otherSide.clear();
        n.relativeVelocity = velocityOf(*cb) - velocityOf(*ca);
    };
    // Both lists are sorted, so one pass compares them: {P, Q} before and {Q, R} now give exit P,
    // stay Q, enter R.
    size_t i = 0, j = 0;
    while (i < m_touching.size() || j < now.size()) {
        if (j == now.size() || (i < m_touching.size() && m_touching[i] < now[j])) {
            const Touch& gone = m_touching[i++];
            // A pair that lost a collider to destruction ends without an exit call.
            if (gone.a && gone.b) notices.push_back({Phase::Exit, gone.trigger, gone.a, gone.b});
        } else {
            const bool stays = i < m_touching.size() && m_touching[i].sameAs(now[j]);
            if (stays) ++i;
            Notice n{stays ? Phase::Stay : Phase::Enter, now[j].trigger, now[j].a, now[j].b};
            if (!n.trigger) addPoints(now[j], n);
            notices.push_back(n);
            ++j;
        }
    }
    // The dispatcher owns the manifolds and may free them in a later step, so the stored list
    // keeps no pointer to them.
    for (Touch& t : now)
        t.manifold = nullptr;
    m_touching.swap(now);

    // Handlers may change the scene (and so these buffers): keep what they read apart.
    const std::vector<ContactPoint> points = m_points;
    for (const Notice& n : notices) {
        Collider* a = n.a.get();
        Collider* b = n.b.get();
        if (!a || !b) continue;
        const std::span<const ContactPoint> all(points);
        tell(*a, *b, n, all.subspan(n.pointsA, n.count), true);
        // The first call may have destroyed either collider, so both are looked up again.
        if ((a = n.a.get()) && (b = n.b.get())) tell(*b, *a, n, all.subspan(n.pointsB, n.count), false);
    }
}

} // namespace engine::physics
