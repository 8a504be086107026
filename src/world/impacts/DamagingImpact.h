/// An area impact that, the moment it is made, finds every body around it and hits each one a
/// moment later, the delay growing with the distance so that the blast seems to travel outwards:
/// the lightning strike (`LightningImpact`: flat damage, sparks, a zap) and the nuke
/// (`NukeImpact1`: damage falling off with distance).
#pragma once

#include "world/impacts/AreaImpact.h"

namespace engine {
class Collider;
}

class DamagingImpact : public AreaImpact {
public:
    /// Seconds of delay at the centre and at the rim; a room door is hit after `maxTime` + 0.1.
    float minTime = 0.3f;
    float maxTime = 0.6f;
    /// When false, props hit lose their frenzy build-up, whether they survive or not.
    bool affectFrenzyBuildUp = false;
    /// `radius` squared, set at creation.
    float maxDistance = 0;

    static constexpr float DoorExtraDelay = 0.1f; // seconds after the rim
    static constexpr float LingerSeconds = 2;     // after `maxTime`, before the impact goes

    DamagingImpact() {
        areaUpwardsModifier = 1;
        audioEffectName = "Explosion";
    }

    void awake() override;

    /// The delay for a squared distance: `minTime` to `maxTime` over 0..`maxDistance`.
    float getTime(float _distance) const;
    /// The damage for a squared distance.
    virtual float getDamage(float _distance) const = 0;
    /// Gives the first `PropHealth` at or below the object no frenzy build-up.
    static void removeBuildup(engine::Object& _gameObject);

protected:
    /// A body was found; it is hit `t` seconds later.
    virtual void onBodyFound(engine::Collider& collider, float t) {
        (void)collider;
        (void)t;
    }
    /// A body has just been hit.
    virtual void onBodyHit() {}

    void describeDamaging(engine::Fields& f);

private:
    void impact();
    engine::Routine AffectDamageAndForce(float delay, engine::Ref<engine::Collider> collider, float damage);
    engine::Routine DestroyThis();
};

class LightningImpact : public DamagingImpact {
public:
    float areaDamage = 300;
    /// Shortest time between two zap sounds, seconds.
    float minAudioOffset = 0.1f;

    LightningImpact() { affectFrenzyBuildUp = true; }

    void describe(engine::Fields& f) override;
    float getDamage(float _distance) const override {
        (void)_distance;
        return areaDamage;
    }

protected:
    void onBodyFound(engine::Collider& collider, float t) override;
    void onBodyHit() override;

private:
    float lastAudioTime = 0;
};

class NukeImpact1 : public DamagingImpact {
public:
    float maxAreaDamage = 300;
    float minAreaDamage = 0;

    void describe(engine::Fields& f) override;
    /// `maxAreaDamage` at the centre to `minAreaDamage` at the rim.
    float getDamage(float _distance) const override;
};
