/// Whether broken props (and mystery boxes) may give coins, and the big coin that breaking the
/// door into some rooms puts in the new room: rooms 2, 10, 14, 22, 26, ... (even, not a multiple
/// of 4 or of 3).
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}
class NextRoomDoor;
class CoinSpawnPoint;

class CoinSpawner {
public:
    /// "Collectables/Coin", loaded once when the game loads.
    static inline std::shared_ptr<engine::Template> bigCoinTemplate;
    static inline bool areCoinsAllowed = false;

    /// Once at game load: no coins, no door listener, the big coin's template loaded.
    static void oneTimeInitialization();
    /// Coins on or off, for props, mystery boxes and the door-break coin alike.
    static void setCoinsAllowed(bool _allowed);
    static void enableCoinSpawning();
    static void disableCoinSpawning();

    static void onDoorBroken(NextRoomDoor* _door);
    /// Whether the room of that number gets a big coin when its door-side room breaks in.
    static bool isBigCoinRoom(int _roomNumber);
    /// The big coin at a random one of the points; nothing for none.
    static void spawnCoin(const std::vector<engine::Ref<CoinSpawnPoint>>& _points);
    static void spawnCoin(const CoinSpawnPoint& _point);
};
