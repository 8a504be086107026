/*
 * Decides whether a broken prop drops a coin and charges it to the room's budget or to a shared
 * reserve. Entering a room moves the previous room's unspent budget into the reserve and makes the
 * latest room current. requestCoinSpawn() then accepts props of that room alone, found through the
 * root of their transform.
 */
#include "round/coins/CoinManager.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "world/breaking/PropBreakPool.h"
#include "world/rooms/Room.h"

namespace {
constexpr float DropRadius = 30;        // units of the drop's small blast
constexpr float DropUpwardModifier = 2; // units the blast is taken lower, to lift the coin
constexpr float MinDropForce = 2, MaxDropForce = 5;

bool rollDrop() {
    // The upper bound is exclusive, so the roll is 0, 1 or 2.
    return engine::Random::range(0, 3) == 0;
}
} // namespace

void CoinManager::init() {
    // With no current room, the first entry after init() banks nothing.
    currentRoom = {};
    Room::roomEnteredEvent.remove(&CoinManager::onRoomEntered);
    Room::roomEnteredEvent.add(&CoinManager::onRoomEntered);
}

void CoinManager::requestCoinSpawn(engine::Object& brokenObject) {
    Room* room = brokenObject.transform().root().object().getComponent<Room>();
    if (!room || room != currentRoom.get()) return;
    const engine::vec3 at = brokenObject.transform().position();
    if (room->coinsSpawned < room->coinSpawnMaximumBeforeReserve) {
        // A failed roll leaves the budget untouched.
        if (!rollDrop()) return;
        spawnCoin(at);
        room->coinsSpawned += 1;
    } else if (isReserveDraining) {
        if (rollDrop()) {
            spawnCoin(at);
            reserve -= 1;
            if (reserve <= 0) isReserveDraining = false;
        }
    }
}

void CoinManager::onRoomEntered(int) {
    if (Room* left = currentRoom.get()) {
        reserve += left->coinSpawnMaximumBeforeReserve - left->coinsSpawned;
        // A reserve of 9 plus 3 unspent drops makes 12, above the limit of 10, so draining starts.
        // It then stays on across rooms until the reserve is down to 0, not just back to the
        // limit.
        if (!isReserveDraining && reserve > reserveFloodLimit) isReserveDraining = true;
    }
    currentRoom = engine::Ref<Room>(Room::getLatestRoom());
}

bool CoinManager::spawnCoin(engine::vec3 _worldPosition) {
    // The random offset moves the coin off the blast's centre, which gives the push a direction.
    engine::Object* coin = PropBreakPool::borrowCoin(_worldPosition + engine::Random::insideUnitSphere(),
                                                     engine::quat{1, 0, 0, 0});
    if (!coin) return false;
    if (auto* body = coin->getComponent<engine::Rigidbody>())
        body->addExplosionForce(engine::Random::range(MinDropForce, MaxDropForce), _worldPosition, DropRadius,
                                DropUpwardModifier, engine::ForceMode::Impulse);
    return true;
}
