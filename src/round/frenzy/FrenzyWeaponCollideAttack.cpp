/*
 * Turns every trigger contact with a rigid body into damage and an impulse. One multiplier scales
 * both, and the star mode signals subscribed to here switch it between 3 and 1.
 */
#include "round/frenzy/FrenzyWeaponCollideAttack.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "round/starmode/StarMode.h"
#include "world/health/AbstractHealth.h"

void FrenzyWeaponCollideAttack::awake() {
    // Removing before adding leaves one subscription even if awake runs again.
    StarMode::BonusSizeStarted.remove(this, &FrenzyWeaponCollideAttack::onDoubleSize);
    StarMode::BonusSizeStarted.add(this, &FrenzyWeaponCollideAttack::onDoubleSize);
    StarMode::BonusSizeEnded.remove(this, &FrenzyWeaponCollideAttack::onDoubleSizeEnded);
    StarMode::BonusSizeEnded.add(this, &FrenzyWeaponCollideAttack::onDoubleSizeEnded);
}

void FrenzyWeaponCollideAttack::onDestroy() {
    StarMode::BonusSizeStarted.remove(this, &FrenzyWeaponCollideAttack::onDoubleSize);
    StarMode::BonusSizeEnded.remove(this, &FrenzyWeaponCollideAttack::onDoubleSizeEnded);
}

void FrenzyWeaponCollideAttack::enableWeapon(bool isEnabled) {
    for (engine::Collider* collider : object().getComponents<engine::Collider>())
        collider->setEnabled(isEnabled);
}

void FrenzyWeaponCollideAttack::onTriggerEnter(engine::Collider& other) {
    // With the default damage of 200 this is 200, or 600 while the multiplier is 3.
    const int hit = engine::roundToInt(damage * damageMultiplier);
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // Health is optional: a body without it is still thrown.
    if (auto* health = body->object().getComponent<AbstractHealth>()) health->changeHealthBy(-hit);
    // Asked after the damage, because losing health may have switched the object off.
    if (other.object().activeInHierarchy())
        body->addExplosionForce(force * damageMultiplier, transform().position() + forceAddition, BlastRadius,
                                BlastUpwardModifier, engine::ForceMode::Impulse);
}
