/// The coins that broken props drop: each room's budget and the reserve of what earlier rooms
/// left unspent.
///
/// Every room offers up to `Room::coinSpawnMaximumBeforeReserve` drops at one chance in three
/// per broken prop. What a room leaves unspent piles up in the reserve; once more than
/// `reserveFloodLimit` is piled up, props broken after their room's own budget is spent drop
/// from the reserve (again one in three) until it is used up. The reserve lasts for the whole
/// run of the game, across rounds.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}
class Room;

class CoinManager {
public:
    static inline int reserveFloodLimit = 10;
    static inline int reserve = 0;
    static inline bool isReserveDraining = false;
    /// The room whose props may drop coins: the one entered last.
    static inline engine::Ref<Room> currentRoom;

    /// Re-adds its room-entry handler and forgets the current room; the reserve stays.
    static void init();
    /// May drop a coin from an object of the current room.
    static void requestCoinSpawn(engine::Object& brokenObject);
    /// Banks the left room's unspent budget and takes the room just activated.
    static void onRoomEntered(int _newRoomNumber);
    /// One small coin from the pool near the point; false when the pool has none left. A drop
    /// counts against the budget either way, so a room never gives more once the pool refills.
    static bool spawnCoin(engine::vec3 _worldPosition);

private:
    static constexpr int DropChance = 3; // one in three
};
