/// Health of everything that can be broken: props, the vending machine and Rufus himself.
/// Damage arrives as a negative change; at zero the object dies once, runs its death components
/// in the order the template lists them, and is destroyed.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class AbstractHealth;

/// One thing that happens when an object dies: announce the prop, break it into debris, open
/// the next room, play an effect.
class AbstractDeath : public engine::Component {
public:
    virtual void die() {}
};

class AbstractHealth : public engine::Component {
public:
    bool isInvulnerable = false;
    bool isAlive = true;
    int maxHealth = 100;
    int currentHealth = 0;
    std::vector<engine::Ref<engine::Component>> particles; // hit-particle emitters
    std::vector<engine::Ref<AbstractDeath>> deathComponents;

    void describe(engine::Fields& f) override;
    void awake() override;

    /// Adds `_change` to the current health (ignored when dead, invulnerable or at 0), clamped
    /// to 0..maximum; at 0 the object dies.
    virtual void changeHealthBy(int _change);
    virtual void healToFull();
    virtual int getMaxHealth() const { return maxHealth; }
    /// Once only: marks the object dead, runs every death component in order, destroys it.
    virtual void die();
    virtual void setHealthMultiplier(float _multiplier);
    virtual void setHealthAddition(int _addition);
    /// Sets both the maximum and the current health.
    virtual void setHealth(int _health);
    virtual void explodeParticles();
    virtual void setInvulrable(bool _isInvulrable) { isInvulnerable = _isInvulrable; }

    void setDamageParticles(std::vector<engine::Ref<engine::Component>> _particles);
    void setDeathComponents(std::vector<engine::Ref<AbstractDeath>> _deathComponents);
};
