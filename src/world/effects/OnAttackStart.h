/// On a weapon template: shows a named effect when the weapon's attack of `attackIndex` (or any
/// attack, for -1) starts.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class OnAttackStart : public engine::Component {
public:
    int attackIndex = -1;
    std::string effectName;
    void describe(engine::Fields& f) override {
        f.add("attackIndex", attackIndex).add("effectName", effectName);
    }
};
