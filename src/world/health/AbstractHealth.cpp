/*
 * Keeps an object's health and carries out its death. Damage and healing both pass through
 * changeHealthBy, which calls die when the health reaches 0; die runs the death components and
 * then destroys the object. The setters write maximum and current health together and bypass that
 * check.
 */
#include "world/health/AbstractHealth.h"

#include "engine/particles/ParticleSystem.h"
#include "world/particles/DamageParticles.h"

#include <algorithm>

void AbstractHealth::describe(engine::Fields& f) {
    f.add("isInvulnerable", isInvulnerable)
        .add("maxHealth", maxHealth)
        .add("particles", particles)
        .add("deathComponents", deathComponents);
}

void AbstractHealth::awake() {
    isAlive = true;
    currentHealth = maxHealth;
}

void AbstractHealth::changeHealthBy(int _change) {
    if (!isAlive || isInvulnerable) return;
    // A health at 0 that is still alive (after setHealth(0)) stays as it is and never dies.
    if (currentHealth <= 0) return;
    // With 30 left of 100, a change of -50 gives -20, clamped to 0, and the object dies; a change
    // of +90 stops at 100.
    currentHealth = std::clamp(currentHealth + _change, 0, maxHealth);
    if (currentHealth <= 0) die();
}

void AbstractHealth::healToFull() {
    // Going through changeHealthBy means a dead or invulnerable object, or one at 0, is not
    // healed.
    changeHealthBy(maxHealth - currentHealth);
}

void AbstractHealth::die() {
    if (!isAlive) return;
    // Cleared before the components run, so one that damages this object or calls die again has no
    // effect.
    isAlive = false;
    // By index: a death component may add to or clear the list while it runs.
    for (size_t i = 0; i < deathComponents.size(); ++i)
        if (AbstractDeath* death = deathComponents[i].get()) death->die();
    engine::destroy(&object());
}

void AbstractHealth::setHealthMultiplier(float _multiplier) {
    // The fraction is cut off: 25 times 1.5 is 37.5 and becomes 37. Earlier damage is forgotten,
    // since the current health rises to the new maximum.
    maxHealth = currentHealth = static_cast<int>(static_cast<float>(maxHealth) * _multiplier);
}

void AbstractHealth::setHealthAddition(int _addition) {
    maxHealth = currentHealth = maxHealth + _addition;
}

void AbstractHealth::setHealth(int _health) {
    maxHealth = currentHealth = _health;
}

void AbstractHealth::explodeParticles() {
    for (size_t i = particles.size(); i-- > 0;) {
        engine::Component* entry = particles[i].get();
        // The list holds plain components, so the type decides the call; empty references and
        // other types are skipped.
        if (auto* pooled = dynamic_cast<DamageParticles*>(entry)) {
            pooled->explodeParticles();
        } else if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(entry)) {
            emitter->play();
        }
    }
}

void AbstractHealth::setDamageParticles(std::vector<engine::Ref<engine::Component>> _particles) {
    particles = std::move(_particles);
}

void AbstractHealth::setDeathComponents(std::vector<engine::Ref<AbstractDeath>> _deathComponents) {
    deathComponents = std::move(_deathComponents);
}
