/*
 * Pours coins while the target point stands more than `minMagnitude` above the spout. `update`
 * borrows a coin from the prop pool, throws it along the spout's forward axis with a random push
 * and spin, and counts it; once the count passes the number drawn in `awake`, the component
 * destroys itself.
 */
#include "world/vending/VendingMachineCoinSpawnr.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "world/breaking/PropBreakPool.h"

namespace {
constexpr int FewestCoins = 200;
constexpr int MostCoinsExclusive = 2000;
constexpr float SlowestPush = 5, FastestPush = 30;    // impulse along the spout
constexpr float SlowestSpin = 100, FastestSpin = 400; // radians per second added
} // namespace

void VendingMachineCoinSpawnr::awake() {
    maxCount = engine::Random::range(FewestCoins, MostCoinsExclusive);
}

void VendingMachineCoinSpawnr::update() {
    const engine::Object* target = targetTransform.get();
    if (target && target->transform().position().y - transform().position().y > minMagnitude) {
        const float now = engine::Time::time();
        if (now > lastSpawnded + minDelay) {
            // The clock restarts from now, so time lost in a long frame is not made up: with a
            // delay of 0.02 s, a 0.05 s frame still gives one coin.
            lastSpawnded = now;
            if (engine::Object* coin =
                    PropBreakPool::borrowCoin(transform().position(), engine::quat{1, 0, 0, 0})) {
                if (auto* body = coin->getComponent<engine::Rigidbody>()) {
                    body->addForce(transform().forward() * engine::Random::range(SlowestPush, FastestPush),
                                   engine::ForceMode::Impulse);
                    const engine::vec3 axis =
                        transform().inverseTransformDirection(engine::Random::onUnitSphere());
                    body->addTorque(axis * engine::Random::range(SlowestSpin, FastestSpin),
                                    engine::ForceMode::VelocityChange);
                }
                // Only a coin really borrowed counts; when the pool gives none, the delay is spent
                // but the store is not.
                ++count;
            }
        }
        if (count > maxCount) {
            engine::destroy(this);
            return;
        }
    }
    transform().rotate({0, SpinDegreesPerSecond * engine::Time::deltaTime(), 0});
}
