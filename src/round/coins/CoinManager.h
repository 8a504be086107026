/// The coins that broken props drop: each room's budget and the reserve of what earlier rooms
/// left unspent.
#pragma once

namespace engine {
class Object;
}

class CoinManager {
public:
    /// Re-adds its room-entry handler and forgets the current room.
    static void init();
    /// May drop a coin from an object of the current room.
    static void requestCoinSpawn(engine::Object& brokenObject);
};
