/// The base of every pickup: coins, diamonds, power-ups, boosts, bonus time and letters. The
/// collector on Rufus calls `collectOnce`; each kind pays in its `collect`.
#pragma once

#include "core/events/PEventObject.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <string>

class CollectableItem : public engine::Component {
public:
    /// Raised by the kinds that announce their own collection; nothing listens to it yet.
    engine::Signal<> collectedEvent;

    /// The collector's way in. A pickup touching the collector with several colliders, or twice
    /// before its object goes at the end of the frame, pays only once per appearance (a pooled
    /// coin appears again each time it is lent out).
    void collectOnce(engine::Object& _collector);

    /// Picked up by the collector on `_collector`: raises `collectedEvent`.
    virtual void collect(engine::Object& _collector);
    /// A new round clears the scene: the pickup goes.
    virtual void OnPrepareScene();

    void onEnable() override { m_collected = false; }
    void describe(engine::Fields& f) override {
        f.operation<&CollectableItem::OnPrepareScene>("OnPrepareScene");
    }

protected:
    /// The pickup announcements: gold, size 1, centred, queue priority 3.
    static void announce(std::string _text, EffectTextStyle _style);
    /// Coins picked up in the round, for the coin module to bank at game over.
    static void sendCoins(int _amount);
    static void playSound(std::string _soundName);
    /// The coin sparkle "CoinExplosion", 4 units above the pickup.
    void sparkleCoins() const;

private:
    bool m_collected = false;
};
