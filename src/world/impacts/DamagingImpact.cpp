/*
 * Searches the sphere once, on awake, and starts one delayed hit routine for each collider found.
 * Distances stay squared from the search through to delay and damage, so both change slowly near
 * the centre and faster towards the rim. Subclasses supply the damage and may hook the moment a
 * body is found and the moment it is hit. A last routine removes the impact after the hits are
 * due.
 */
#include "world/impacts/DamagingImpact.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/events/PEventObject.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "world/damage/DamagePoint.h"
#include "world/health/AbstractHealth.h"
#include "world/health/PropHealth.h"
#include "world/impacts/LightningParticles.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::string_view DoorName = "--Door";
constexpr engine::vec3 SparkLift{0, 2, 0};

// Clamped because a collider can touch the sphere while its position lies outside it, which would
// give more than 1. A zero radius counts as the centre.
float fractionOf(float distance, float maxDistance) {
    return maxDistance > 0 ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 0.0f;
}
} // namespace

void DamagingImpact::describeDamaging(engine::Fields& f) {
    describeCommon(f);
    f.add("minTime", minTime).add("maxTime", maxTime).add("affectFrenzyBuildUp", affectFrenzyBuildUp);
}

void DamagingImpact::awake() {
    // The order matters: the search uses the mask that the base may cut, and the delay and damage
    // need maxDistance.
    AreaImpact::awake();
    maxDistance = radius * radius;
    impact();
}

float DamagingImpact::getTime(float _distance) const {
    // With radius 15, maxDistance is 225. A prop 7.5 units away has 56.25, a fraction of 0.25, and
    // so waits 0.3 + 0.3 * 0.25 = 0.375 s.
    return minTime + (maxTime - minTime) * fractionOf(_distance, maxDistance);
}

void DamagingImpact::removeBuildup(engine::Object& _gameObject) {
    if (auto* health = _gameObject.getComponentInChildren<PropHealth>(true)) health->setAffectBuildUp(false);
}

void DamagingImpact::impact() {
    const engine::vec3 centre = transform().position();
    bool removalBegun = false;
    for (engine::Collider* collider : engine::Physics::overlapSphere(
             centre, radius, static_cast<engine::LayerMask>(impactCollisionMask))) {
        if (&collider->object() == &object()) continue;
        const engine::vec3 offset = collider->transform().position() - centre;
        const float t = getTime(glm::dot(offset, offset));
        // The hook runs now, not at the hit, so an effect started here can last exactly until the
        // hit lands.
        if (collider->attachedRigidbody()) onBodyFound(*collider, t);
        const float delay = collider->object().name() == DoorName ? maxTime + DoorExtraDelay : t;
        // The damage is fixed from the distance at search time; moving during the delay does not
        // change it.
        startRoutine(AffectDamageAndForce(delay, collider, getDamage(glm::dot(offset, offset))));
        // Every body would begin the same removal; the first is the one that counts.
        if (!removalBegun) startRoutine(DestroyThis());
        removalBegun = true;
    }
}

engine::Routine DamagingImpact::AffectDamageAndForce(float delay, engine::Ref<engine::Collider> collider,
                                                     float damage) {
    co_await engine::seconds(delay);
    // The collider may have been destroyed, disabled or detached from its body during the wait, so
    // everything is looked up again.
    engine::Collider* hit = collider.get();
    if (!hit || !hit->enabled()) co_return;
    engine::Rigidbody* body = hit->attachedRigidbody();
    if (!body || !body->object().activeInHierarchy()) co_return;
    engine::Object& target = body->object();
    // Done before the damage, so a killing hit already finds the flag off.
    if (!affectFrenzyBuildUp) removeBuildup(target);
    AbstractHealth* health = target.getComponent<AbstractHealth>();
    // Health takes a signed change, so damage goes in negated, rounded to the nearest whole
    // number.
    if (health) health->changeHealthBy(static_cast<int>(std::nearbyint(-damage)));
    // A vending machine's health removes itself when it releases the machine's parts but stays
    // alive, so the loose parts are blown about like any survivor.
    const bool survived = !health || health->isAlive;
    if (TheDevice::performanceTier() != 1 && survived)
        body->addExplosionForce(DamagePoint::getForce(*body, areaImpactForce), transform().position(), radius,
                                areaUpwardsModifier, engine::ForceMode::Impulse);
    onBodyHit();
}

engine::Routine DamagingImpact::DestroyThis() {
    // 0.6 + 2 = 2.6 s by default, well after the door's hit at 0.7 s, which still needs this
    // object.
    co_await engine::seconds(maxTime + LingerSeconds);
    engine::destroy(&object());
}

void LightningImpact::describe(engine::Fields& f) {
    describeDamaging(f);
    f.add("areaDamage", areaDamage).add("minAudioOffset", minAudioOffset);
}

void LightningImpact::onBodyFound(engine::Collider& collider, float t) {
    LightningParticles::execute(collider.closestPointOnBounds(transform().position()) + SparkLift, t);
}

void LightningImpact::onBodyHit() {
    const float now = engine::Time::time();
    // With an offset of 0.1, hits at 5.00, 5.04 and 5.12 s sound at 5.00 and 5.12 only.
    if (now < lastAudioTime) return;
    lastAudioTime = now + minAudioOffset;
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "Zap"});
}

void NukeImpact1::describe(engine::Fields& f) {
    describeDamaging(f);
    f.add("maxAreaDamage", maxAreaDamage).add("minAreaDamage", minAreaDamage);
}

float NukeImpact1::getDamage(float _distance) const {
    // With the defaults, a prop at half the radius has a fraction of 0.25 and takes 300 - 300 *
    // 0.25 = 225.
    return maxAreaDamage + (minAreaDamage - maxAreaDamage) * fractionOf(_distance, maxDistance);
}
