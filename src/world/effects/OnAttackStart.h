/// On a weapon template: shows a named effect when the weapon's attack of `attackIndex` (or any
/// attack, for -1) starts. The effect obeys the library's low-tier limits.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class Weapon;

class OnAttackStart : public engine::Component {
public:
    int attackIndex = -1;
    std::string effectName;
    /// The weapon it watches; the nearest weapon at or above it when the template sets none.
    engine::Ref<Weapon> m_weapon;

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

    /// The weapon's attack `index` (from 0) starts.
    void onAttack(int index);
};
