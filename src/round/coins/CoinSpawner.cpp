/*
 * Switches coin giving on and off and places a big coin when a door breaks. setCoinsAllowed()
 * changes the flag, the mystery boxes and the door listener together. A broken door leads through
 * the room-number test and a random spawn point to one instance of the template.
 */
#include "round/coins/CoinSpawner.h"

#include "core/random/ArrayTools.h"
#include "engine/base/Random.h"
#include "engine/resources/Template.h"
#include "round/mysterybox/MysteryBoxBreakEffect.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

void CoinSpawner::oneTimeInitialization() {
    disableCoinSpawning();
    areCoinsAllowed = false;
    bigCoinTemplate = engine::Template::load("Collectables/Coin");
}

void CoinSpawner::setCoinsAllowed(bool _allowed) {
    if (_allowed) {
        areCoinsAllowed = true;
        MysteryBoxBreakEffect::enableCoins();
        enableCoinSpawning();
    } else {
        MysteryBoxBreakEffect::disableCoins();
        areCoinsAllowed = false;
        disableCoinSpawning();
    }
}

void CoinSpawner::enableCoinSpawning() {
    // Removed before adding, so enabling twice still leaves one listener and one coin per door.
    NextRoomDoor::doorBroken.remove(&CoinSpawner::onDoorBroken);
    NextRoomDoor::doorBroken.add(&CoinSpawner::onDoorBroken);
}

void CoinSpawner::disableCoinSpawning() {
    NextRoomDoor::doorBroken.remove(&CoinSpawner::onDoorBroken);
}

// The pattern repeats every 12 rooms, at remainders 2 and 10: room 10 passes, 8 fails as a
// multiple of 4 and 6 as a multiple of 3.
bool CoinSpawner::isBigCoinRoom(int _roomNumber) {
    return _roomNumber % 2 == 0 && _roomNumber % 4 != 0 && _roomNumber % 3 != 0;
}

void CoinSpawner::onDoorBroken(NextRoomDoor*) {
    Room* room = Room::getLatestRoom();
    if (room && isBigCoinRoom(room->roomNumber)) spawnCoin(room->getCoinLocations());
}

void CoinSpawner::spawnCoin(const std::vector<engine::Ref<CoinSpawnPoint>>& _points) {
    // An empty list has no valid index to draw.
    if (_points.empty()) return;
    const auto& point =
        _points[static_cast<size_t>(engine::Random::range(0, static_cast<int>(_points.size())))];
    if (point) spawnCoin(*point);
}

void CoinSpawner::spawnCoin(const CoinSpawnPoint& _point) {
    // Tries the load again if there is no template yet; if that fails too, no coin appears.
    if (!bigCoinTemplate) bigCoinTemplate = engine::Template::load("Collectables/Coin");
    if (!bigCoinTemplate) return;
    // The coin gets the point's own parent and so becomes its sibling in the scene.
    bigCoinTemplate->instantiate(_point.transform().position(), engine::quat{1, 0, 0, 0},
                                 _point.object().parent());
}
