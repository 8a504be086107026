/*
 * Searches a sphere around its object at intervals and raises coinPickedUp for the active bodies
 * it finds. awake() sets the radius and starts the loop. The layer change comes before the signal,
 * so listeners get a coin that is already off the searched layer.
 */
#include "round/coins/CoinMagnetCoinCast.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "round/game/GameModule.h"
#include "round/powerups/UpgradeLevel.h"

// Level 0 gives 5; level 3 gives 3 x 1.3 = 3.9, then 3.9 x 1.3 = 5.07, and 10.07 in the end.
float CoinMagnetCoinCast::radiusForLevel(int _level) {
    // In this order, in single precision: level x 1.3, times 1.3, plus 5.
    float r = static_cast<float>(_level) * ADDITIVE_RADIUS;
    r *= ADDITIVE_RADIUS;
    return r + DEFAULT_RADIUS;
}

void CoinMagnetCoinCast::awake() {
    // Read once, so a level stored later does not change this object's radius.
    radius = radiusForLevel(upgradeLevel(DataKeys::UPGRADE_MAGNET));
    startRoutine(searchEvery());
}

engine::Routine CoinMagnetCoinCast::searchEvery() {
    while (true) {
        co_await engine::seconds(intervall);
        // A paused game skips the search but keeps the loop going.
        if (!GameModule::isGamePaused()) castCoins();
    }
}

void CoinMagnetCoinCast::castCoins() {
    const auto found = engine::Physics::overlapSphere(transform().position(), radius,
                                                      engine::LayerMask{1} << LooseCoinLayer);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        engine::Rigidbody* body = (*it)->attachedRigidbody();
        if (!body || !body->object().activeInHierarchy()) continue;
        body->object().setLayer(PulledCoinLayer);
        coinPickedUp.raise(body);
    }
}
