/// One room of the endless chain, and the chain itself (its static side): which room template
/// comes next, the packs in play, and the room the player is in.
///
/// Four rooms exist at a time during a round: the current one, the two behind it and one hidden
/// room ahead that loads its props over several frames; each next room stands 24 units further
/// along +z. Entering room N wrecks room N - 2 and removes room N - 3 half a second later.
#pragma once

#include "core/random/ShuffleBag.h"
#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/rooms/RoomMarkers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RoomPackData;
class MasterLoader;
class NextRoomDoor;

/// What the chain needs of a room pack: its folder under "NewRoomLoaderFolder/" and the names
/// of its room templates there.
struct RoomPackInfo {
    std::string folderName;
    std::vector<std::string> roomNames;
    friend bool operator==(const RoomPackInfo& a, const RoomPackInfo& b) {
        return a.folderName == b.folderName;
    }
};

class Room : public engine::Component {
public:
    using Prefab = std::shared_ptr<engine::Template>;

    static constexpr std::string_view roomLoaderPath = "NewRoomLoaderFolder";
    static constexpr std::string_view startRoomPath =
        "NewRoomLoaderFolder/START_ROOM/RoomLoader_SCHOOL_START_ROOM";
    static constexpr std::string_view defaultRoomsPath = "NewRoomLoaderFolder/DefaultRooms";
    static constexpr std::string_view specialRoomsPath = "NewRoomLoaderFolder/Specials/";
    static constexpr std::string_view wreckPath = "--Wreck";
    static constexpr std::string_view firstWallPath = "OfficePermanent/ob_room_first";
    static constexpr float RoomLength = 24;        // units along +z from one door to the next
    static constexpr float FirstWallDistance = 23; // units behind the first room's origin

    /// 1 for the first room after the chain is reset, one more for each next room; 0 for a
    /// tutorial room.
    int roomNumber = 0;
    int coinSpawnMaximumBeforeReserve = 10;
    int coinsSpawned = 0; // counted by the coin manager only

    /// Raised by `activate` with the entered room's number.
    static inline engine::Signal<int> roomEnteredEvent;
    /// Raised one frame after this room is entered, so that everything made meanwhile is awake.
    engine::Signal<> thisRoomEnteredEvent;

    // Set on the template.
    engine::Ref<engine::Object> highWall; // shown while this is the current room
    engine::Ref<engine::Object> lowWall;  // shown once the player has left through the door
    engine::Ref<engine::Object> fillWall; // optional, shown with the high wall
    engine::Ref<NextRoomDoor> myDoor;
    engine::Ref<MasterLoader> loader;
    std::vector<engine::Ref<CoinSpawnPoint>> coinLocations;
    std::vector<engine::Ref<PowerupSpawnPoint>> powerupLocations;

    void describe(engine::Fields& f) override;
    /// Numbers the room and records where its door stands.
    void awake() override;
    void onDestroy() override;

    /// The room activated last; none after "OnPrepareScene" or `clear`.
    static Room* getLatestRoom();

    /// Enters the room: finishes loading it, makes it the latest, raises its walls, adds the next
    /// hidden room behind its door, raises `roomEnteredEvent`, and keeps one power-up point.
    void activate();
    /// Starts loading the props in the background; with `_activateWhenDone` the room enters
    /// itself when they are all there.
    void silentSetup(bool _activateWhenDone);
    /// The closing wall behind the first room of a run.
    void addFirstWall();
    void raiseWall();
    void lowerWall();
    void raiseFillWall();
    /// The listener on `roomEnteredEvent` of every entered room: wreck and remove what is far
    /// behind.
    void cleanOldRoom(int _enteredRoomNumber);
    /// The scene-wide notification before a round's first room: every room goes.
    void OnPrepareScene();

    engine::vec3 getDoorPosition() const;
    const std::vector<engine::Ref<CoinSpawnPoint>>& getCoinLocations() const { return coinLocations; }
    bool hasCompletedLoading() const;
    engine::Object* getWreck() const { return m_wreck.get(); }

    // ---- the chain --------------------------------------------------------------------------
    static int lastRoomNumber() { return s_lastRoomNumber; }
    /// "TutorialLoaders/TutorialLoader" and the number in two digits; none without a template.
    static Prefab getTutorialRoomPrefab(int _number);
    /// The start room; choosing it begins a new run, so the special room may come once more.
    static Prefab getStartRoomPrefab();
    /// The next template of the room bag (the special room instead, once a run, while the clock
    /// shows between 1 and 39 seconds).
    static Prefab getRandomPrefab();
    static bool isSpecialRoom();
    /// Loads what is missing (defaults, new packs, a fresh special room) and reshuffles the bag.
    static void shuffleRoomOrder();
    /// Compares the selected packs with those in the bag: what to add, what to remove.
    static void buildRoomData();
    static void loadRooms(const RoomPackData& _data);
    static void loadRooms(const RoomPackInfo& _pack);
    static void removePack(const RoomPackData& _data);
    static void removePack(const RoomPackInfo& _pack);
    static void loadSpecial();
    /// The same as `loadRooms`.
    static void addRoomPack(const RoomPackData& _data) { loadRooms(_data); }
    static void addRoomPack(const RoomPackInfo& _pack) { loadRooms(_pack); }
    /// Replaces the packs that `buildRoomData` last found selected.
    static void setRoomData(std::vector<RoomPackInfo> _dataArray) { s_roomsToLoad = std::move(_dataArray); }
    /// Forgets the special room until the next `shuffleRoomOrder` picks one again.
    static void removeSpecial() { s_specialRoom.reset(); }
    /// The packs `buildRoomData` last found selected; none before it runs.
    static const std::optional<std::vector<RoomPackInfo>>& roomsToLoad() { return s_roomsToLoad; }
    /// The special room the chain holds now, if any.
    static const Prefab& specialRoom() { return s_specialRoom; }
    /// Between rounds: drops the special room and the packs no longer selected.
    static void unload();
    /// When the round module goes: the latest room, the bag, the pack lists (the loaded ones
    /// too, as their rooms die with the scene) and the start room are forgotten.
    static void clear();
    /// The templates in the bag now, for the room pack shop's checks and tests.
    static std::vector<Prefab> pooledPrefabs();

    /// The room pack side of the game answers these; without them no pack is in play and the
    /// special room is drawn from the templates of the special folder.
    static inline std::function<std::vector<RoomPackInfo>()> selectedPacks;
    static inline std::function<RoomPackInfo(const RoomPackData&)> describePack;
    static inline std::function<std::string()> randomSpecialRoomName;
    /// For development tools only (the shipped game leaves it empty): when it answers a
    /// template, every room after the start room is that one, special rooms included.
    static inline std::function<Prefab()> roomOverride;

private:
    static void loadPrefabs();
    static void loadDefauts();
    static void reloadRooms();
    static void addPrefabs(const std::vector<Prefab>& _prefabs);
    engine::Routine announceEntryNextFrame();
    engine::Routine removeAfter(float _seconds);

    engine::vec3 m_doorPosition{0};
    engine::quat m_doorRotation{1, 0, 0, 0};
    engine::Ref<engine::Object> m_wreck;

    static inline int s_lastRoomNumber = 0;
    static inline bool s_specialSpawned = false;
    static inline engine::Ref<Room> s_latestRoomInstance;
    static inline Prefab s_wreckObjectPrefab;
    static inline Prefab s_specialRoom;
    static inline Prefab s_startRoomPrefab;
    static inline std::optional<ShuffleBag<Prefab>> s_roomLoaderPrefabs;
    static inline std::optional<std::vector<RoomPackInfo>> s_loadedRoomPacks;
    static inline std::optional<std::vector<RoomPackInfo>> s_roomsToLoad;
    static inline std::optional<std::vector<RoomPackInfo>> s_packsToRemove;
    static inline std::optional<std::vector<RoomPackInfo>> s_packsToAdd;
};
