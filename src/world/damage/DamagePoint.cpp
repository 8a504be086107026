/*
 * Turns the distance between a weapon's force point and a prop body into damage, and supplies the
 * strengths the shapes push with. A shape's ApplyForces finds the bodies and calls ApplyDamage,
 * which scales the damage by getPositionFalloff and passes it to ApplyDamages for the healths. The
 * shared radius and maxSqr are refreshed by RecalculateSectors, from awake and from the star-mode
 * handlers, so awake has to run before a swing is measured.
 */
#include "world/damage/DamagePoint.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "round/starmode/StarMode.h"
#include "world/health/AbstractHealth.h"
#include "world/props/PropLayeringObject.h"

#include <algorithm>
#include <cmath>

namespace {
// Layer numbers as compile-time ints, because getForce uses them as case labels against layer().
constexpr int DecorationsLayer = static_cast<int>(PropLayeringObject::PropLayer::Decorations);
constexpr int SpecialsLayer = static_cast<int>(PropLayeringObject::PropLayer::Specials);
constexpr float DecorationsForceDivider = 10;
constexpr float SpecialsMaximumForce = 1000;
} // namespace

void DamagePoint::describe(engine::Fields& f) {
    f.add("force", force).add("massOfweapon", massOfweapon).add("velocityOfWeapon", velocityOfWeapon);
}

void DamagePoint::awake() {
    // Must come before useForcePointChild: a subclass that looked up its child before calling this
    // awake would lose it here.
    m_forcePoint.reset();
    // Virtual, so the line shapes refresh their length here as well.
    RecalculateSectors();
    // Removing before adding keeps a single subscription if awake runs again.
    StarMode::BonusSizeStarted.remove(this, &DamagePoint::onDoubleSizeStart);
    StarMode::BonusSizeStarted.add(this, &DamagePoint::onDoubleSizeStart);
    StarMode::BonusSizeEnded.remove(this, &DamagePoint::onDoubleSizeEnd);
    StarMode::BonusSizeEnded.add(this, &DamagePoint::onDoubleSizeEnd);
}

void DamagePoint::onDestroy() {
    StarMode::BonusSizeStarted.remove(this, &DamagePoint::onDoubleSizeStart);
    StarMode::BonusSizeEnded.remove(this, &DamagePoint::onDoubleSizeEnd);
}

void DamagePoint::RecalculateSectors() {
    radius = transform().localScale().x * 0.5f * static_cast<float>(sizemulitplier);
    maxSqr = radius * radius;
}

void DamagePoint::onDoubleSizeStart() {
    sizemulitplier = 2;
    RecalculateSectors();
}

void DamagePoint::onDoubleSizeEnd() {
    sizemulitplier = 1;
    RecalculateSectors();
}

void DamagePoint::useForcePointChild() {
    if (engine::Transform* child = transform().find("ForcePoint")) {
        m_forcePoint = &child->object();
    } else {
        // Without the child m_forcePoint stays empty and forcePoint falls back to the own
        // transform.
        engine::log::warning("{}: a damage point of this kind needs a child named ForcePoint",
                             object().name());
    }
}

engine::Transform& DamagePoint::forcePoint() const {
    if (engine::Object* point = m_forcePoint.get()) return point->transform();
    return transform();
}

engine::vec3 DamagePoint::forcePointPosition() const {
    return forcePoint().position();
}

engine::Bounds DamagePoint::bodyBounds(engine::Rigidbody& _body) {
    std::optional<engine::Bounds> box;
    for (engine::Collider* collider : _body.object().getComponentsInChildren<engine::Collider>(true)) {
        // Colliders below this object may belong to another, nested body; those must not widen the
        // box.
        if (collider->attachedRigidbody() != &_body) continue;
        if (box) {
            box->encapsulate(collider->bounds());
        } else {
            box = collider->bounds();
        }
    }
    // With no collider of its own the body counts as a point at its position.
    return box.value_or(engine::Bounds{_body.position(), engine::vec3{0}});
}

float DamagePoint::getPositionFalloff(engine::Rigidbody& _rigidbody) const {
    const engine::vec3 p = forcePointPosition();
    const engine::vec3 q = bodyBounds(_rigidbody).closestPoint(p);
    const engine::vec3 d = p - q;
    // A ratio of squares: a body at half the radius gives 0.25, not 0.5. A zero radius counts as
    // the edge, which also avoids dividing by zero.
    return maxSqr > 0 ? glm::dot(d, d) / maxSqr : 1.0f;
}

float DamagePoint::getCollisionForce(engine::Rigidbody& _body) const {
    // Weapon mass 1 at velocity 10 against a body of mass 4 gives 10 / 5 = 2.
    return massOfweapon * velocityOfWeapon / (_body.mass() + massOfweapon);
}

float DamagePoint::getForce(engine::Rigidbody& _rigidbody, float _force) {
    switch (_rigidbody.object().layer()) {
    case DecorationsLayer:
        return _force / DecorationsForceDivider;
    case SpecialsLayer:
        // The clamp also raises a negative force to 0. A force of 5000 becomes 1000 here, but 500
        // on Decorations.
        return std::clamp(_force, 0.0f, SpecialsMaximumForce);
    default:
        return _force;
    }
}

void DamagePoint::ApplyDamage(engine::Rigidbody& _rigidbody, FallofType _falloff, int _maxDamage) {
    int damage = _maxDamage;
    if (_falloff != FallofType::Constant) {
        const float t = std::clamp(getPositionFalloff(_rigidbody), 0.0f, 1.0f);
        const float full = static_cast<float>(_maxDamage);
        // With 10 damage and Linear50 the edge value is 5. A body at half the radius has t = 0.25,
        // so 10 - 5 * 0.25 = 8.75 rounds to 9.
        const float edge = Fallof::getFallofMultiplier(_falloff) * full;
        // Halves go to the even neighbour, as everywhere in the game.
        damage = static_cast<int>(std::nearbyint(full + (edge - full) * t));
    }
    ApplyDamages(_rigidbody, damage);
}

void DamagePoint::ApplyDamages(engine::Rigidbody& _body, int _damage) {
    engine::Object& target = _body.object();
    // The whole list is gathered before the first health changes, so what a change does to the
    // hierarchy can't disturb the search.
    std::vector<AbstractHealth*> healths = target.getComponents<AbstractHealth>();
    for (engine::Transform* child : target.transform().children())
        for (AbstractHealth* health : child->object().getComponentsInChildren<AbstractHealth>())
            healths.push_back(health);
    for (AbstractHealth* health : healths)
        health->changeHealthBy(-_damage);
}

void DamagePoint::dispatchAudioEffect() const {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, m_attackAudioName});
}

void DamagePoint::dispatchApplyDamageEvent() const {
    if (!ApplyingDamage.empty()) ApplyingDamage.raise();
}
