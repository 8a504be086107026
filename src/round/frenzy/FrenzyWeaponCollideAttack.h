/// The frenzy's hit volume in each weapon: while a frenzy spins Rufus round, every prop its
/// trigger touches is damaged and thrown. Three times as hard in star mode.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

class FrenzyWeaponCollideAttack : public engine::Component {
public:
    static constexpr float StarModeMultiplier = 3;
    static constexpr float BlastRadius = 30;        // units
    static constexpr float BlastUpwardModifier = 1; // units
    static inline engine::vec3 forceAddition{0, -2, 0};

    float damage = 200;
    float force = 160;
    float damageMultiplier = 1;

    void describe(engine::Fields& f) override {
        f.add("damage", damage).add("force", force);
        f.operation<&FrenzyWeaponCollideAttack::enableWeapon>("enableWeapon");
    }
    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// Switches its collider on or off.
    void enableWeapon(bool isEnabled);

private:
    void onDoubleSize() { damageMultiplier = StarModeMultiplier; }
    void onDoubleSizeEnded() { damageMultiplier = 1; }
};
