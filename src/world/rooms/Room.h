/// One room of the endless chain, and the chain itself (its static side): which room template
/// comes next, the packs in play, and the room the player is in.
///
/// Four rooms exist at a time during a round: the current one, the two behind it and one hidden
/// room ahead that loads its props over several frames; each next room stands 24 units further
/// along +z.
#pragma once

#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/rooms/RoomMarkers.h"

#include <memory>
#include <vector>

class RoomPackData;

class Room : public engine::Component {
public:
    /// 1 for the first room after the chain is reset, one more for each next room; 0 for a
    /// tutorial room.
    int roomNumber = 0;
    int coinSpawnMaximumBeforeReserve = 10;
    int coinsSpawned = 0; // counted by the coin manager only

    /// Raised by `activate` with the entered room's number.
    static inline engine::Signal<int> roomEnteredEvent;

    void describe(engine::Fields& f) override;

    /// The room activated last; none after "OnPrepareScene" or `clear`.
    static Room* getLatestRoom();

    /// Enters the room: finishes loading it, makes it the latest, raises its walls, adds the next
    /// hidden room behind its door, raises `roomEnteredEvent`, and keeps one power-up point.
    void activate();
    /// The closing wall behind the first room of a run.
    void addFirstWall();

    const std::vector<engine::Ref<CoinSpawnPoint>>& getCoinLocations() const { return coinLocations; }

    // ---- the chain --------------------------------------------------------------------------
    static std::shared_ptr<engine::Template> getTutorialRoomPrefab(int _number);
    /// The start room; choosing it begins a new run.
    static std::shared_ptr<engine::Template> getStartRoomPrefab();
    /// The next template of the room bag (the special room instead, once a run, while the clock
    /// shows between 1 and 39 seconds).
    static std::shared_ptr<engine::Template> getRandomPrefab();
    static void shuffleRoomOrder();
    static void buildRoomData();
    static void loadRooms(const RoomPackData& _data);
    static void removePack(const RoomPackData& _data);
    static void loadSpecial();
    static void unload();
    static void clear();

    std::vector<engine::Ref<CoinSpawnPoint>> coinLocations;
    std::vector<engine::Ref<PowerupSpawnPoint>> powerupLocations;
};
