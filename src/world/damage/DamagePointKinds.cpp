/*
 * Carries out one swing for each shape of hit volume. A physics query returns colliders, bodiesOf
 * turns them into bodies, and each body is damaged first and pushed second, with a strength taken
 * from its mass, its distance or its layer. The radius comes from the base and is kept current by
 * RecalculateSectors. Sphere, explosion and vertical line end by raising ApplyingDamage, which
 * after-blasts listen to; the other shapes don't raise it.
 */
#include "world/damage/DamagePointKinds.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

namespace {

using engine::ForceMode;
using engine::vec3;

constexpr float SphereMinimumLift = 0.2f;       // share of the push that always goes up
constexpr float HalfSphereLift = 0.1f;          // used when the push would go down
constexpr float DirectionalBlastForce = 2;      // the small spread after a directional shove
constexpr float ExplosionFloorHeight = 0.3f;    // world y of a blast's centre
constexpr float ExplosionRadiusFactor = 1.6f;   // the blast reaches beyond the volume
constexpr float ExplosionUpward = 2;            // lift of the blast
constexpr float HorizontalLineSideStart = 1.5f; // radii to the right where the sweep begins
constexpr float HorizontalLineLift = 0.4f;

// Answers zero for a vector too short to normalise, so that a body lying exactly on the contact
// point can't bring NaN into a push.
vec3 direction(vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : vec3{0};
}

/// The bodies behind the colliders, in the query's order, once per collider.
std::vector<engine::Rigidbody*> bodiesOf(const std::vector<engine::Collider*>& colliders) {
    // A body with two colliders in the volume is listed twice, and so is damaged and pushed twice.
    // Colliders without a body drop out here, yet they still count where a shape tests its
    // colliders or hits for the sound.
    std::vector<engine::Rigidbody*> bodies;
    for (engine::Collider* collider : colliders)
        if (engine::Rigidbody* body = collider->attachedRigidbody()) bodies.push_back(body);
    return bodies;
}

std::vector<engine::Collider*> collidersOf(const std::vector<engine::RaycastHit>& hits) {
    std::vector<engine::Collider*> colliders;
    for (const engine::RaycastHit& hit : hits)
        if (hit.collider) colliders.push_back(hit.collider);
    return colliders;
}

// Asked after ApplyDamage: a body whose object was switched off by the damage gets no push.
bool isActive(const engine::Rigidbody& body) {
    return body.object().activeInHierarchy();
}

} // namespace

// ---- sphere ----------------------------------------------------------------------------------

void SphericalDamagePoint::describe(engine::Fields& f) {
    DamagePoint::describe(f);
    f.add("forceFallof", forceFallof);
}

void SphericalDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const vec3 centre = transform().position();
    // No force point is set for this shape, so the falloff is measured from the same centre as the
    // query.
    const auto colliders = engine::Physics::overlapSphere(centre, radius, impactCollisionMask);
    for (engine::Rigidbody* body : bodiesOf(colliders)) {
        ApplyDamage(*body, falloff, maxDamage);
        // The share rises with distance: with Linear50 and a collision force of 4, a body at the
        // centre gets 0.5 * 4 = 2 and one at the edge gets 4.
        const float w =
            Fallof::getFallOffToValue(forceFallof, getPositionFalloff(*body), getCollisionForce(*body));
        if (w <= minForceValue || !isActive(*body)) continue;
        const vec3 q = bodyBounds(*body).closestPoint(centre);
        vec3 d = direction(body->position() - q);
        // Only y is raised and the vector isn't normalised again: (1, 0, 0) becomes (1, 0.2, 0). A
        // zero direction turns into a small push straight up.
        if (d.y <= SphereMinimumLift) d.y = SphereMinimumLift;
        // A change of velocity, as getCollisionForce has already divided by the body's mass.
        body->addForceAtPosition(d * w, q, ForceMode::VelocityChange);
    }
    if (!colliders.empty()) dispatchAudioEffect();
    dispatchApplyDamageEvent();
}

// ---- half sphere -----------------------------------------------------------------------------

void HalfSphereDamagePoint::describe(engine::Fields& f) {
    DamagePoint::describe(f);
    f.add("forceFallof", forceFallof);
}

void HalfSphereDamagePoint::awake() {
    // The base awake empties m_forcePoint, so the child has to be looked up after it.
    DamagePoint::awake();
    useForcePointChild();
}

void HalfSphereDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const vec3 centre = transform().position();
    const auto colliders = engine::Physics::overlapSphere(centre, radius, impactCollisionMask);
    const engine::Transform& point = forcePoint();
    for (engine::Rigidbody* body : bodiesOf(colliders)) {
        // Taken before the damage and used twice: for the side test and for the contact point
        // below.
        const engine::Bounds box = bodyBounds(*body);
        // The side is judged by the box point nearest the centre, not by the body's position. A
        // box that covers the centre gives local x 0 and is left out when dividerX is 0.
        if (transform().inverseTransformPoint(box.closestPoint(centre)).x >= dividerX) continue;
        ApplyDamage(*body, falloff, maxDamage);
        const float w =
            Fallof::getFallOffToValue(forceFallof, getPositionFalloff(*body), getCollisionForce(*body));
        if (w <= minForceValue || !isActive(*body)) continue;
        const vec3 q = box.closestPoint(point.position());
        vec3 d = direction(body->position() - point.position());
        if (d.y <= 0) d.y = HalfSphereLift;
        // Away from the force point plus its forward, not normalised: a body straight ahead gets
        // about 2 * w, one level with the point at its side about 1.4 * w.
        body->addForceAtPosition((d + point.forward()) * w, q, ForceMode::VelocityChange);
    }
    // The swing is heard even when only the other half met something.
    if (!colliders.empty()) dispatchAudioEffect();
}

// ---- directional sphere -----------------------------------------------------------------------

void DirectionalSphereDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const vec3 centre = transform().position();
    const auto colliders = engine::Physics::overlapSphere(centre, radius, impactCollisionMask);
    for (engine::Rigidbody* body : bodiesOf(colliders)) {
        const float t = std::clamp(getPositionFalloff(*body), 0.0f, 1.0f);
        // Here the push fades outwards: a collision force of 4 at half the radius gives t = 0.25
        // and m = 3. At the edge m is 0 and the push is skipped.
        const float m = getCollisionForce(*body) * (1.0f - t);
        ApplyDamage(*body, falloff, maxDamage);
        if (m < minForceValue || !isActive(*body)) continue;
        body->addForceAtPosition(transform().forward() * m, bodyBounds(*body).closestPoint(centre),
                                 ForceMode::Impulse);
        body->addExplosionForce(DirectionalBlastForce, centre, radius, 0, ForceMode::Force);
    }
    if (!colliders.empty()) dispatchAudioEffect();
}

// ---- explosion -------------------------------------------------------------------------------

void ExplosionDamagePoint::describe(engine::Fields& f) {
    DamagePoint::describe(f);
    f.add("affectPhysics", affectPhysics);
}

void ExplosionDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const vec3 centre = transform().position();
    const auto colliders = engine::Physics::overlapSphere(centre, radius, impactCollisionMask);
    for (engine::Rigidbody* body : bodiesOf(colliders)) {
        // Checked before the damage as well, so a body listed twice and switched off by its first
        // hit isn't damaged again.
        if (!isActive(*body)) continue;
        ApplyDamage(*body, falloff, maxDamage);
        if (!affectPhysics || !isActive(*body)) continue;
        // Uses the force field and the layer alone; weapon mass, velocity and position falloff
        // play no part in this push.
        const float s = getForce(*body, force);
        if (s <= minForceValue) continue;
        // The centre keeps the point's x and z but sits near the floor. Only bodies found within
        // radius are pushed; the wider blast, 3.2 for a radius of 2, keeps those at the edge
        // within reach.
        body->addExplosionForce(s, {centre.x, ExplosionFloorHeight, centre.z}, radius * ExplosionRadiusFactor,
                                ExplosionUpward, ForceMode::Impulse);
    }
    if (!colliders.empty()) dispatchAudioEffect();
    dispatchApplyDamageEvent();
}

// ---- vertical line ---------------------------------------------------------------------------

void VerticalLineDamagePoint::describe(engine::Fields& f) {
    DamagePoint::describe(f);
    f.add("forceFallof", forceFallof)
        .add("additionalUpVector", additionalUpVector)
        .add("minimumUpVector", minimumUpVector);
}

void VerticalLineDamagePoint::awake() {
    lenght = transform().localScale().z * 2;
    // Read once here, so the sweep keeps this height whatever the size multiplier does later.
    height = transform().localPosition().y;
    DamagePoint::awake();
    useForcePointChild();
}

void VerticalLineDamagePoint::RecalculateSectors() {
    // A local z scale of 1.5 gives a length of 3, and 6 in star mode. The base then updates radius
    // and maxSqr.
    lenght = transform().localScale().z * 2 * static_cast<float>(sizemulitplier);
    DamagePoint::RecalculateSectors();
}

void VerticalLineDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const vec3 start = transform().position();
    const vec3 end = start + transform().forward() * lenght;
    // The capsule lies along forward from the damage point and travels down by height; radius is
    // its thickness.
    const auto hits =
        engine::Physics::capsuleCastAll(start, end, radius, -transform().up(), height, impactCollisionMask);
    // The chop is heard as it lands, before anything breaks.
    if (!hits.empty()) dispatchAudioEffect();
    const vec3 point = forcePointPosition();
    for (engine::Rigidbody* body : bodiesOf(collidersOf(hits))) {
        ApplyDamage(*body, falloff, maxDamage);
        const float w =
            Fallof::getFallOffToValue(forceFallof, getPositionFalloff(*body), getCollisionForce(*body));
        if (w <= minForceValue) continue;
        const vec3 q = bodyBounds(*body).closestPoint(point);
        vec3 d = direction(body->position() - q);
        // A unit direction has y from -1 to 1, so the default 2 yields 1 to 3. The minimum takes
        // effect only once additionalUpVector is set below 1.3.
        d.y = std::max(d.y + additionalUpVector, minimumUpVector);
        if (isActive(*body)) body->addForceAtPosition(d * w, q, ForceMode::VelocityChange);
    }
    dispatchApplyDamageEvent();
}

// ---- horizontal line -------------------------------------------------------------------------

void HorizontalLineDamagePoint::describe(engine::Fields& f) {
    DamagePoint::describe(f);
    f.add("forceFallof", forceFallof);
}

void HorizontalLineDamagePoint::awake() {
    lenght = transform().localScale().z * 2;
    DamagePoint::awake();
    useForcePointChild();
}

void HorizontalLineDamagePoint::RecalculateSectors() {
    lenght = transform().localScale().z * 2 * static_cast<float>(sizemulitplier);
    DamagePoint::RecalculateSectors();
}

void HorizontalLineDamagePoint::ApplyForces(int maxDamage, FallofType falloff) {
    const engine::Transform& own = transform();
    const vec3 start = own.position() + own.right() * (HorizontalLineSideStart * radius);
    const vec3 end = start + own.forward() * lenght;
    // With radius 2 and width 5 the capsule starts 3 to the right and travels 8, ending 5 to the
    // left of the damage point.
    const auto hits = engine::Physics::capsuleCastAll(
        start, end, radius, -own.right(), width + HorizontalLineSideStart * radius, impactCollisionMask);
    const vec3 point = forcePointPosition();
    // One direction for the whole sweep; bodies differ only in w and in the point where the push
    // is applied.
    const vec3 push = own.up() * HorizontalLineLift + own.right();
    for (engine::Rigidbody* body : bodiesOf(collidersOf(hits))) {
        ApplyDamage(*body, falloff, maxDamage);
        const float w =
            Fallof::getFallOffToValue(forceFallof, getPositionFalloff(*body), getCollisionForce(*body));
        if (w <= minForceValue || !isActive(*body)) continue;
        body->addForceAtPosition(push * w, bodyBounds(*body).closestPoint(point), ForceMode::VelocityChange);
    }
}
