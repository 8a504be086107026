/// Puts a prop and its parts on its physics layer once its room is entered.
#pragma once

#include "engine/scene/Component.h"

class PropLayeringObject : public engine::Component {
public:
    /// The physics layers of props. Weapon hits and area impacts search Breakable, Decorations
    /// and Specials (mask 0x106000).
    enum class PropLayer { Immovables = 12, Breakable = 13, Decorations = 14, Specials = 20, PropCoin = 23 };
    static constexpr unsigned HitMask = 0x106000;

    int myPropLayer = static_cast<int>(PropLayer::Breakable);

    void describe(engine::Fields& f) override;
    void activate();
};
