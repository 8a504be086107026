#include "round/pickups/CoinPickups.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "round/coins/CoinSpawner.h"
#include "world/breaking/PropBreakPool.h"
#include "world/breaking/ReturnToPoolTimed.h"

namespace {
constexpr float BurstHeight = 6;         // the burst centre, in world y
constexpr float BurstForce = 15;         // impulse of the burst's blast
constexpr float BurstRadius = 30;        // units
constexpr float BurstUpwardModifier = 2; // units the blast is taken lower, to lift the coins
} // namespace

void CollectableBouncyCoin::collect(engine::Object&) {
    sendCoins(coinValue * coinMultiplier);
    coinPickedUp.raise(coinValue);
    OnPrepareScene();
}

void CollectableBouncyCoin::OnPrepareScene() {
    if (getComponent<ReturnToPoolTimed>())
        PropBreakPool::returnToPool(object());
    else
        engine::destroy(&object());
}

void CollectableCoin::collect(engine::Object&) {
    const int amount = 2 * coinValue;
    sendCoins(amount);
    sparkleCoins();
    coinPickedUp.raise(amount);
    collectedEvent.raise();
    engine::destroy(&object());
}

void CollectableCoinExploder::collect(engine::Object&) {
    if (CoinSpawner::areCoinsAllowed) {
        spill();
        coinPickedUp.raise(coinValue);
    }
    engine::destroy(&object());
}

void CollectableCoinExploder::spill() const {
    engine::vec3 centre = transform().position();
    centre.y = BurstHeight;
    for (int i = 0; i < SpillCount; ++i) {
        const float degrees = 10 * engine::Random::range(1.0f, 90.0f);
        const engine::vec3 direction =
            engine::angleAxis(degrees, engine::vec3{0, 1, 0}) * engine::vec3{0, 0, 1};
        const engine::vec3 offset = direction * engine::Random::range(0.1f, 1.0f);
        // A plain borrow: the piece keeps its layer and gravity (a coin's own, the coin layer with
        // gravity on, from its template or its last loan).
        engine::Object* coin =
            PropBreakPool::borrow(PropBreakPool::COINBREAK, centre + offset, engine::quat{1, 0, 0, 0});
        if (!coin) continue;
        if (auto* body = coin->getComponent<engine::Rigidbody>())
            body->addExplosionForce(BurstForce, centre, BurstRadius, BurstUpwardModifier,
                                    engine::ForceMode::Impulse);
    }
}
