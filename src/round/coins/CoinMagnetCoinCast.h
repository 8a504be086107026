/// The coin magnet's eye, on Rufus: every 0.2 s it finds the loose coins (layer 23) around him,
/// moves each to layer 18 so it is found once, and hands it to the magnet. The radius grows with
/// the magnet upgrade.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

class CoinMagnetCoinCast : public engine::Component {
public:
    static inline engine::Signal<engine::Rigidbody*> coinPickedUp;
    static constexpr int LooseCoinLayer = 23;
    static constexpr int PulledCoinLayer = 18;
    static constexpr float DEFAULT_RADIUS = 5;
    static constexpr float ADDITIVE_RADIUS = 1.3f;

    float radius = 10;      // units; set from the upgrade at creation
    float intervall = 0.2f; // seconds of game time between searches

    /// 5 + level x 1.3 x 1.3 for the stored magnet level.
    static float radiusForLevel(int _level);

    void awake() override;
    void describe(engine::Fields& f) override { f.add("intervall", intervall); }
    void castCoins();

private:
    engine::Routine searchEvery();
};
