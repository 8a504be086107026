#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <array>

namespace engine {

using namespace physics;

namespace {

// Surfaces this close to parallel with the motion are slid along, not stopped at.
constexpr float GrazingDot = 1e-4f;
// Passes of pushing the capsule out of what it overlaps before it moves.
constexpr int DepenetrationPasses = 4;
// Deeper overlaps than this (world units) are pushed out of.
constexpr float PenetrationSlop = 1e-4f;

/// What the controller stops at: solid colliders on layers it collides with, but itself.
bool blocks(const Actor& self, const btBroadphaseProxy* proxy) {
    const Actor* a = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!a || a == &self || a->kind == ActorKind::Trigger) return false;
    if (!((settings().collides[size_t(self.layer)] >> a->layer) & 1u)) return false;
    if (a->kind == ActorKind::Body && (a->parts.empty() || !a->body->detectCollisions())) return false;
    return true;
}

struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const Actor& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(self, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > -GrazingDot) return m_closestHitFraction; // moving away or along it
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    const Actor& self;
    btVector3 direction;
};

struct Overlap final : btCollisionWorld::ContactResultCallback {
    Overlap(const Actor& self, const btCollisionObject& probe) : self(self), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(self, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar distance = point.getDistance();
        if (distance < deepest) {
            deepest = distance;
            // Bullet's normal points from the second object to the first.
            const vec3 n = toVec3(point.m_normalWorldOnB);
            push = w0->getCollisionObject() == &probe ? n : -n;
        }
        return 0;
    }

    const Actor& self;
    const btCollisionObject& probe;
    btScalar deepest = -PenetrationSlop;
    vec3 push{0};
};

enum class Pass { Up, Side, Down };

struct Mover {
    PhysicsScene& scene;
    const Actor& self;
    btConvexShape& capsule;
    float skin;
    float walkable; // cosine of the slope limit
    CollisionFlags flags = CollisionFlags::None;

    vec3 depenetrate(vec3 at) {
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        for (int pass = 0; pass < DepenetrationPasses; ++pass) {
            probe.setWorldTransform(toBt(at, quat(1, 0, 0, 0)));
            Overlap overlap(self, probe);
            scene.world().contactTest(&probe, overlap);
            if (overlap.deepest >= -PenetrationSlop) break;
            at += overlap.push * float(-overlap.deepest);
        }
        return at;
    }

    /// Moves along `motion`, stopping `skin` short of what it meets and sliding on. The first
    /// sweep looks `reach` further than the motion, so ground just under it still counts.
    vec3 slide(vec3 at, vec3 motion, Pass pass, float reach = 0) {
        if (glm::length(motion) < 1e-6f) return at;
        vec3 remaining = motion;
        std::array<vec3, 3> planes{};
        size_t planeCount = 0;
        for (int i = 0; i < 4; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-6f) break;
            const vec3 direction = remaining / length;
            const float look = length + (i == 0 ? reach : 0.0f);
            const btVector3 from = toBt(at), to = toBt(at + direction * look);
            Sweep sweep(self, from, to);
            scene.world().convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), from),
                                          btTransform(btQuaternion::getIdentity(), to), sweep);
            if (!sweep.hasHit()) {
                at += remaining;
                break;
            }
            const float travel = std::clamp(float(sweep.m_closestHitFraction) * look - skin, 0.0f, length);
            at += direction * travel;
            vec3 normal = glm::normalize(toVec3(sweep.m_hitNormalWorld));
            if (pass == Pass::Side) {
                // The lift climbs; sideways the capsule's round foot would take edges for slopes,
                // so everything it meets there is a wall.
                flags = flags | CollisionFlags::Sides;
                normal.y = 0;
                if (glm::length(normal) < 1e-6f) break;
                normal = glm::normalize(normal);
            } else if (normal.y >= walkable) {
                flags = flags | CollisionFlags::Below;
                if (pass == Pass::Down) break; // landed
            } else if (normal.y < -GrazingDot) {
                flags = flags | CollisionFlags::Above;
            } else {
                flags = flags | CollisionFlags::Sides;
                if (pass == Pass::Down) steep = true;
            }
            if (pass == Pass::Up) break; // a ceiling ends the lift
            vec3 left = direction * (length - travel);
            planes[planeCount++] = normal;
            if (planeCount == 1) {
                left -= normal * glm::dot(left, normal);
            } else if (planeCount == 2) {
                vec3 crease = glm::cross(planes[0], planes[1]);
                if (glm::length(crease) < 1e-6f) break;
                crease = glm::normalize(crease);
                left = crease * glm::dot(left, crease);
            } else {
                break; // boxed in by three surfaces
            }
            if (glm::dot(left, motion) <= 0) break; // never slide back the way it came
            remaining = left;
        }
        return at;
    }

    /// The whole move: lifted by `lift`, across, and down again.
    vec3 move(vec3 from, vec3 displacement, float lift) {
        flags = CollisionFlags::None;
        steep = false;
        const vec3 horizontal(displacement.x, 0, displacement.z);
        vec3 at = slide(from, vec3(0, lift + std::max(displacement.y, 0.0f), 0), Pass::Up);
        at = slide(at, horizontal, Pass::Side);
        return slide(at, vec3(0, -(lift + std::max(-displacement.y, 0.0f)), 0), Pass::Down, 2 * skin);
    }

    bool steep = false; // the last move came down on ground too steep to stand on
};

} // namespace

void CharacterController::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("center", m_center);
    fields.add("height", m_height);
    fields.add("radius", m_radius);
    fields.add("slopeLimit", m_slopeLimit);
    fields.add("stepOffset", m_stepOffset);
    fields.add("skinWidth", m_skinWidth);
    fields.add("minMoveDistance", m_minMoveDistance);
}

void CharacterController::setCenter(vec3 center) {
    m_center = center;
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    m_height = std::abs(height);
    shapeChanged();
}

void CharacterController::setRadius(float radius) {
    m_radius = std::abs(radius);
    shapeChanged();
}

Collider::Shape CharacterController::makeShape(vec3 scale, bool) const {
    const vec3 s = glm::abs(scale);
    const float r = std::max(m_radius * std::max(s.x, s.z), 1e-3f);
    const float h = std::max(m_height * s.y, 2 * r);
    Shape shape;
    shape.shape = std::make_unique<btCapsuleShape>(r, h - 2 * r);
    shape.offset = m_center * scale;
    shape.volume = Pi * r * r * (h - 2 * r) + 4.0f / 3.0f * Pi * r * r * r;
    return shape;
}

CollisionFlags CharacterController::move(vec3 displacement) {
    Transform& t = transform();
    const float dt = Time::deltaTime();
    PhysicsScene* scene = PhysicsScene::current();
    if (scene) scene->sync();
    Actor* self = scene && isActiveAndEnabled() ? actor() : nullptr;
    if (!self) {
        // Outside a physics scene it just goes where it is told.
        t.setPosition(t.position() + displacement);
        m_velocity = dt > 0 ? displacement / dt : vec3(0);
        m_flags = CollisionFlags::None;
        return m_flags;
    }
    if (glm::length(displacement) < m_minMoveDistance) {
        m_velocity = vec3(0);
        return m_flags;
    }

    const vec3 scale = glm::abs(t.lossyScale());
    const float r = std::max(m_radius * std::max(scale.x, scale.z), 1e-3f);
    const float h = std::max(m_height * scale.y, 2 * r);
    btCapsuleShape capsule(r, h - 2 * r);
    Mover mover{*scene, *self, capsule, m_skinWidth, std::cos(m_slopeLimit * DegToRad)};

    const vec3 start = t.position() + t.rotation() * (m_center * t.lossyScale());
    const vec3 from = mover.depenetrate(start);
    // Walking lifts by the step height first and puts down again after, which climbs steps; a
    // step that lands on ground too steep to stand on is not taken.
    const bool walking = glm::length(vec2(displacement.x, displacement.z)) > 1e-6f && displacement.y <= 0;
    vec3 at = mover.move(from, displacement, walking ? m_stepOffset : 0.0f);
    if (walking && mover.steep) at = mover.move(from, displacement, 0);

    const vec3 moved = at - start;
    t.setPosition(t.position() + moved);
    scene->controllerMoved(*self);
    m_velocity = dt > 0 ? moved / dt : vec3(0);
    m_flags = mover.flags;
    return m_flags;
}

} // namespace engine
