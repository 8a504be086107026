/*
 * Receives coins through CoinMagnetCoinCast::coinPickedUp and gives each a short delay before
 * listing it. fixedUpdate() then pushes the listed coins towards the owner's position. Coins that
 * are gone or inactive drop off the list there.
 */
#include "round/coins/CoinMagnet.h"

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "round/coins/CoinMagnetCoinCast.h"

namespace {
constexpr size_t InitialCapacity = 100;
}

void CoinMagnet::awake() {
    coins.reserve(InitialCapacity);
    // Removing first keeps a repeated awake() from subscribing twice, which would list a coin
    // twice and double its pull.
    CoinMagnetCoinCast::coinPickedUp.remove(this, &CoinMagnet::AddCoin);
    CoinMagnetCoinCast::coinPickedUp.add(this, &CoinMagnet::AddCoin);
}

void CoinMagnet::onDestroy() {
    CoinMagnetCoinCast::coinPickedUp.remove(this, &CoinMagnet::AddCoin);
}

void CoinMagnet::AddCoin(engine::Rigidbody* _object) {
    startRoutine(pullAfterDelay(engine::Ref<engine::Rigidbody>(_object)));
}

engine::Routine CoinMagnet::pullAfterDelay(engine::Ref<engine::Rigidbody> _coin) {
    co_await engine::seconds(DELAY_BEFORE_COIN_PICKUP);
    // A coin collected meanwhile is back in the pool, inactive.
    engine::Rigidbody* body = _coin.get();
    if (!body || !body->object().activeInHierarchy()) co_return;
    // Gravity would otherwise work against the lift to PullHeight.
    body->setUseGravity(false);
    coins.push_back(_coin);
}

void CoinMagnet::fixedUpdate() {
    const engine::vec3 own = transform().position();
    currentPosition = {own.x, PullHeight, own.z};
    count = static_cast<int>(coins.size());
    // Runs backwards, so an erase shifts entries already visited.
    for (int i = count - 1; i >= 0; --i) {
        engine::Rigidbody* body = coins[static_cast<size_t>(i)].get();
        if (!body || !body->object().activeInHierarchy()) {
            coins.erase(coins.begin() + i);
            continue;
        }
        // The pull grows with distance: 3 units away in a 0.02 s step gives 3 x 400 x 0.02 = 24.
        body->addForce((currentPosition - body->position()) * COIN_VELOCITY * engine::Time::fixedDeltaTime());
    }
}
