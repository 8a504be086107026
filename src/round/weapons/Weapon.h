/// A weapon in Rufus's hand: its attacks, combo and the damage points that its swings apply.
#pragma once

#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/damage/DamagePoint.h"

#include <memory>
#include <string>
#include <vector>

/// One attack of a weapon's combo.
struct Attack {
    std::shared_ptr<engine::Template> damagePointTemplate; // replaced by `damagePoint` when bound
    engine::Ref<DamagePoint> damagePoint;
    int damage = 0;
    FallofType damagaFallofType = FallofType::Constant;
    int animationFrame = 0;
    void describe(engine::Fields& f);
};

class Weapon : public engine::Component {
public:
    /// The index of the attack that starts, counted from 0.
    engine::Signal<int> AttackStarted;
};
