/*
 * Passes a collider's enabling, disabling and setting changes to the current physics scene, and
 * answers geometric questions about a single collider. The setters end in `shapeChanged`, which
 * marks the built shape stale before the scene hears of it, so that `queryShape` falls back to a
 * fresh one. `bounds` and `closestPoint` both start from `queryShape` and place the result with
 * the transform's present position and rotation.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <algorithm>

namespace engine {

using namespace physics;

// Defined here because the header only forward-declares `Actor` and `btCollisionShape`, and the
// `unique_ptr` members need the complete types to destroy them.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::describe(Fields& fields) {
    fields.add("isTrigger", m_isTrigger);
    fields.add("friction", m_friction);
    fields.add("bounciness", m_bounciness);
}

void Collider::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->colliderEnabled(*this);
}

void Collider::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::current()) scene->colliderDisabled(*this);
}

void Collider::shapeChanged() {
    m_shapeBuilt = false;
    if (PhysicsScene* scene = PhysicsScene::current()) scene->colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    shapeChanged();
}

// Negative values become 0; there is no upper limit. Unlike `setTrigger`, setting the same value
// again still counts as a change.
void Collider::setFriction(float friction) {
    m_friction = std::max(0.0f, friction);
    shapeChanged();
}

void Collider::setBounciness(float bounciness) {
    m_bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    shapeChanged();
}

// A placed collider answers from its actor, and a controller's is always nullptr. The walk up the
// parents skips disabled bodies, so a collider under a disabled body can still find an enabled one
// higher up.
Rigidbody* Collider::attachedRigidbody() const {
    if (m_actor) return m_actor->kind == ActorKind::Controller ? nullptr : m_actor->body;
    // Not placed yet: the body it will join.
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

// The result may refer to `temporary`, so the caller must keep that alive as long as the
// reference. Its `shape` can be null, as for a mesh without positions, and callers test for that.
const Collider::Shape& Collider::queryShape(Shape& temporary) const {
    if (m_shapeBuilt && m_shape.shape) return m_shape;
    // Not in a scene: a throw-away shape answers the same.
    temporary = makeShape(transform().lossyScale(), attachedRigidbody() != nullptr);
    return temporary;
}

Bounds Collider::bounds() const {
    Shape temporary;
    const Shape* shape = &queryShape(temporary);
    if (!shape->shape) return {transform().position(), vec3(0)};
    const Transform& t = transform();
    // The offset already has the scale applied, so it is only rotated: an object at (10, 0, 0)
    // turned 90 degrees about y with offset (0, 0, 2) puts the shape at (12, 0, 0).
    const btTransform pose =
        toBt(t.position() + t.rotation() * shape->offset, t.rotation() * shape->rotation);
    btVector3 lo, hi;
    shape->shape->getAabb(pose, lo, hi);
    return {toVec3((lo + hi) * btScalar(0.5)), toVec3((hi - lo) * btScalar(0.5))};
}

vec3 Collider::closestPoint(vec3 point) const {
    Shape temporary;
    const Shape* shape = &queryShape(temporary);
    if (!shape->shape) return transform().position();
    const Transform& t = transform();
    const btTransform pose =
        toBt(t.position() + t.rotation() * shape->offset, t.rotation() * shape->rotation);
    const btVector3 local = pose.invXform(toBt(point));
    const btCollisionShape& s = *shape->shape;

    switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
        // With half extents of 1, local (3, 0.5, -2) becomes (1, 0.5, -1). A point inside is left
        // as it is.
        const btVector3 clamped(std::clamp(local.x(), -half.x(), half.x()),
                                std::clamp(local.y(), -half.y(), half.y()),
                                std::clamp(local.z(), -half.z(), half.z()));
        return toVec3(pose * clamped);
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape&>(s).getRadius();
        if (local.length2() <= r * r) return point;
        return toVec3(pose * (local.normalized() * r));
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(s);
        const int up = capsule.getUpAxis();
        const btScalar half = capsule.getHalfHeight();
        btVector3 core(0, 0, 0);
        // The nearest point on the capsule's middle segment; the surface lies one radius from it.
        // With half height and radius 0.5 along y, local (3, 0.2, 0) gives core (0, 0.2, 0) and
        // answer (0.5, 0.2, 0).
        core[up] = std::clamp(local[up], -half, half);
        const btVector3 away = local - core;
        const btScalar r = capsule.getRadius();
        if (away.length2() <= r * r) return point;
        return toVec3(pose * (core + away.normalized() * r));
    }
    default:
        break;
    }
    if (s.isConvex()) {
        // A sphere of radius 0 stands in for the point, as the pair detector compares two convex
        // shapes.
        btSphereShape dot(0);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector gjk(&dot, static_cast<const btConvexShape*>(&s), &simplex, &depth);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btQuaternion::getIdentity(), toBt(point));
        input.m_transformB = pose;
        btPointCollector output;
        gjk.getClosestPoints(input, output, nullptr);
        // A distance of zero or less means the point touches the shape or lies inside it.
        if (!output.m_hasResult || output.m_distance <= 0) return point;
        return toVec3(output.m_pointInWorld);
    }
    // Triangles: the box around them is the best cheap answer.
    return closestPointOnBounds(point);
}

} // namespace engine

namespace engine {
// `collider` must be set. The body is here because Collision.h only forward-declares `Collider`.
Object& Collision::object() const {
    return collider->object();
}
} // namespace engine
