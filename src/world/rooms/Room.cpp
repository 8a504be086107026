/*
 * Runs the chain of rooms and the shared bag their templates come from. An instance takes its
 * number in awake, loads its props through silentSetup, becomes the latest room in activate, and
 * removes itself once the entered room is far enough ahead. On the static side, loadPrefabs fills
 * the bag and lists pack changes, reloadRooms loads the special room and pending packs, and
 * getRandomPrefab hands out the next template. The latest room, the counter and the bag are
 * static, so they outlast a single room.
 */
#include "world/rooms/Room.h"

#include "core/controller/Kelvane.h"
#include "core/loading/MasterLoader.h"
#include "core/random/ArrayTools.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "round/clock/TimerModule.h"
#include "round/powerups/PowerupSpawner.h"
#include "world/props/PropLayeringObject.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/WallColour.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int PoolStartSize = 20;
constexpr int SpecialLatestSecond = 39; // the special room comes while 1..39 s are left
constexpr float RemoveDelay = 0.5f;     // seconds between leaving a room far behind and its end
constexpr int WreckDistance = 2;        // rooms behind the entered one that show a wreck
constexpr int RemoveDistance = 3;       // rooms behind the entered one that go

void show(const engine::Ref<engine::Object>& object, bool visible) {
    if (engine::Object* o = object.get()) o->setActive(visible);
}

bool containsPack(const std::vector<RoomPackInfo>& list, const RoomPackInfo& pack) {
    return std::find(list.begin(), list.end(), pack) != list.end();
}

} // namespace

void Room::describe(engine::Fields& f) {
    f.add("highWall", highWall)
        .add("lowWall", lowWall)
        .add("fillWall", fillWall)
        .add("myDoor", myDoor)
        .add("loader", loader)
        .add("coinLocations", coinLocations)
        .add("powerupLocations", powerupLocations);
    f.operation<&Room::OnPrepareScene>("OnPrepareScene");
}

// ---- one room ----------------------------------------------------------------------------------

void Room::awake() {
    coinSpawnMaximumBeforeReserve = 10;
    // The counter follows creation, not entry, so a hidden room has its number before anyone
    // enters it. A tutorial room sets it back to 0, and the room made after it is 1.
    ++s_lastRoomNumber;
    if (object().name().find("Tutorial") != std::string::npos) s_lastRoomNumber = 0;
    // The pose is copied now because the wreck is placed there later, when the door itself may be
    // gone.
    if (NextRoomDoor* door = myDoor.get()) {
        m_doorPosition = door->transform().position();
        m_doorRotation = door->transform().rotation();
    } else {
        m_doorPosition = transform().position();
        m_doorRotation = transform().rotation();
    }
    roomNumber = s_lastRoomNumber;
}

void Room::onDestroy() {
    roomEnteredEvent.remove(this, &Room::cleanOldRoom);
    // Only the latest room clears the handle, so the end of an old room leaves the current one in
    // place.
    if (s_latestRoomInstance.get() == this) s_latestRoomInstance.reset();
}

Room* Room::getLatestRoom() {
    return s_latestRoomInstance.get();
}

void Room::activate() {
    if (MasterLoader* props = loader.get()) {
        // Taken off the completion signal first, so a load that finishes later does not activate
        // the room a second time.
        props->masterLoaderComplete.remove(this, &Room::activate);
        props->activateNow();
    }
    s_latestRoomInstance = this;
    // PrinterJam rooms stop here: no walls are raised, no next room is built and no entry is
    // announced.
    if (Kelvane::gameMode() == GameMode::PrinterJam) return;

    raiseWall();
    if (NextRoomDoor* door = myDoor.get()) {
        if (auto* layering = door->getComponent<PropLayeringObject>()) layering->activate();
        door->addHiddenRoom();
    }
    // Raises this room's own number, since the counter has moved on with the hidden room: entering
    // room 4 raises 4 while the counter stands at 5.
    roomEnteredEvent.raise(roomNumber);

    if (!powerupLocations.empty()) {
        // Keeps one spawn point. With three, kept is 0, 1 or 2; that object trades its marker for
        // a PowerupSpawner and the others are destroyed whole. If the drawn reference is empty,
        // the room gets no spawner.
        const int kept = engine::Random::range(0, static_cast<int>(powerupLocations.size()));
        for (int i = static_cast<int>(powerupLocations.size()) - 1; i >= 0; --i) {
            PowerupSpawnPoint* point = powerupLocations[static_cast<size_t>(i)].get();
            if (!point) continue;
            if (i == kept) {
                point->object().addComponent<PowerupSpawner>();
                engine::destroy(point);
            } else {
                engine::destroy(&point->object());
            }
        }
    }

    startRoutine(announceEntryNextFrame());
    // Subscribed after the raise above, so the room does not handle its own entry. The remove
    // keeps it to one subscription if activate runs again.
    roomEnteredEvent.remove(this, &Room::cleanOldRoom);
    roomEnteredEvent.add(this, &Room::cleanOldRoom);
}

engine::Routine Room::announceEntryNextFrame() {
    // Listeners run a frame later, when the walls, the hidden room and the powerup point are
    // settled.
    co_await engine::nextFrame();
    if (!thisRoomEnteredEvent.empty()) thisRoomEnteredEvent.raise();
}

void Room::silentSetup(bool _activateWhenDone) {
    MasterLoader* props = loader.get();
    // Without a loader there is nothing to wait for, and activate is not called whatever the flag
    // says.
    if (!props) return;
    if (_activateWhenDone) {
        // Subscribes before startLoading, so a load that completes at once is not missed.
        props->masterLoaderComplete.remove(this, &Room::activate);
        props->masterLoaderComplete.add(this, &Room::activate);
    }
    props->startLoading();
}

void Room::raiseWall() {
    show(lowWall, false);
    show(highWall, true);
    if (fillWall) raiseFillWall();
}

// Leaves the fill wall as it is; once raised, it stays up.
void Room::lowerWall() {
    show(highWall, false);
    show(lowWall, true);
}

void Room::raiseFillWall() {
    show(fillWall, true);
}

// Runs in rooms already activated when another is entered. Entering room 5 removes rooms up to 2
// and puts a wreck in rooms up to 3. Entering room 3 removes none, as 3 - 3 is below 1, but gives
// room 1 its wreck. The tests against 1 also keep tutorial room 0 untouched when room 2 is
// entered.
void Room::cleanOldRoom(int _enteredRoomNumber) {
    if (object().isGoing()) return;
    if (_enteredRoomNumber - RemoveDistance >= 1 && roomNumber <= _enteredRoomNumber - RemoveDistance) {
        // Unsubscribed before the delay, so a further entry in that time does not start a second
        // removal.
        roomEnteredEvent.remove(this, &Room::cleanOldRoom);
        startRoutine(removeAfter(RemoveDelay));
    }
    if (_enteredRoomNumber - WreckDistance >= 1 && roomNumber <= _enteredRoomNumber - WreckDistance &&
        !m_wreck) {
        if (!s_wreckObjectPrefab) s_wreckObjectPrefab = engine::Template::load(wreckPath);
        if (s_wreckObjectPrefab)
            m_wreck = s_wreckObjectPrefab->instantiate(m_doorPosition, m_doorRotation, &object());
    }
}

engine::Routine Room::removeAfter(float _seconds) {
    co_await engine::seconds(_seconds);
    engine::destroy(&object());
}

void Room::OnPrepareScene() {
    s_latestRoomInstance.reset();
    // Numbering starts over: the next room created becomes 1.
    s_lastRoomNumber = 0;
    roomEnteredEvent.remove(this, &Room::cleanOldRoom);
    engine::destroy(&object());
}

engine::vec3 Room::getDoorPosition() const {
    // The live door comes first; the pose from awake serves once it is gone.
    if (NextRoomDoor* door = myDoor.get()) return door->transform().position();
    return m_doorPosition;
}

bool Room::hasCompletedLoading() const {
    const MasterLoader* props = loader.get();
    return !props || props->isCompletelyLoaded();
}

void Room::addFirstWall() {
    Prefab wall = engine::Template::load(firstWallPath);
    if (!wall) return;
    // Placed beside the low wall, not under it, since raiseWall switches the low wall off.
    engine::Object* parent = lowWall ? lowWall->parent() : &object();
    const engine::vec3 at = transform().position() - FirstWallDistance * engine::vec3{0, 0, 1};
    engine::Object* first = wall->instantiate(at, wall->root().transform().localRotation(), parent);
    // The first wall is seen from inside the room, so it takes the room's colours.
    if (const WallColour* colours = getComponent<WallColour>(); colours && first) colours->paint(*first);
}

// ---- the chain ---------------------------------------------------------------------------------

Room::Prefab Room::getTutorialRoomPrefab(int _number) {
    // The number is padded to two digits, so 3 gives TutorialLoader03. An absent number returns an
    // empty prefab without a load.
    const std::string path = fmt::format("TutorialLoaders/TutorialLoader{:02}", _number);
    if (!engine::Resources::exists<engine::Template>(path)) return {};
    return engine::Template::load(path);
}

Room::Prefab Room::getStartRoomPrefab() {
    if (!s_startRoomPrefab) s_startRoomPrefab = engine::Template::load(startRoomPath);
    // Asking for the start room begins a new run, so the special room may come once more.
    s_specialSpawned = false;
    return s_startRoomPrefab;
}

bool Room::isSpecialRoom() {
    // True at 39 s left, false at 40 and at 0. The clock is read when a hidden room is built, one
    // entry before the player can reach it.
    return !s_specialSpawned && TimerModule::timeLeft >= 1 && TimerModule::timeLeft <= SpecialLatestSecond;
}

Room::Prefab Room::getRandomPrefab() {
    // A forced room comes before the other choices and uses up neither the special room nor a draw
    // from the bag.
    if (roomOverride)
        if (Prefab forced = roomOverride()) return forced;
    // A run without a special room (none in the folder) goes on with the bag.
    if (isSpecialRoom() && s_specialRoom) {
        s_specialSpawned = true;
        return s_specialRoom;
    }
    if (!s_roomLoaderPrefabs) return {};
    return s_roomLoaderPrefabs->getNext();
}

void Room::shuffleRoomOrder() {
    loadPrefabs();
    if (s_roomLoaderPrefabs) s_roomLoaderPrefabs->shuffleAll();
}

void Room::loadPrefabs() {
    // The folder is read only while there is no bag; later calls just redraw the special room and
    // load pending packs.
    if (!s_roomLoaderPrefabs) loadDefauts();
    reloadRooms();
}

void Room::loadDefauts() {
    if (!s_wreckObjectPrefab) s_wreckObjectPrefab = engine::Template::load(wreckPath);
    addPrefabs(engine::Resources::loadAll<engine::Template>(defaultRoomsPath));
    if (!s_roomLoaderPrefabs || s_roomLoaderPrefabs->empty())
        engine::log::error("No room templates in {}: the chain has nothing to build", defaultRoomsPath);
    buildRoomData();
}

// Compares the selected packs with the loaded ones and leaves two work lists, for reloadRooms and
// unload. With A and B loaded and B and C selected, C is to be added, A removed, and the loaded
// list becomes B and C. That list is updated here, before the templates themselves are loaded.
void Room::buildRoomData() {
    s_packsToAdd.emplace();
    s_packsToRemove.emplace();
    s_roomsToLoad = selectedPacks ? selectedPacks() : std::vector<RoomPackInfo>{};
    if (!s_loadedRoomPacks) {
        s_packsToAdd = s_roomsToLoad;
        s_loadedRoomPacks = s_roomsToLoad;
        return;
    }
    auto& loaded = *s_loadedRoomPacks;
    for (auto it = loaded.begin(); it != loaded.end();) {
        if (containsPack(*s_roomsToLoad, *it)) {
            ++it;
        } else {
            s_packsToRemove->push_back(*it);
            // erase returns the following element, so this branch must not advance the iterator as
            // well.
            it = loaded.erase(it);
        }
    }
    for (const RoomPackInfo& pack : *s_roomsToLoad) {
        if (containsPack(loaded, pack)) continue;
        s_packsToAdd->push_back(pack);
        loaded.push_back(pack);
    }
}

void Room::reloadRooms() {
    loadSpecial();
    if (!s_packsToAdd) return;
    for (const RoomPackInfo& pack : *s_packsToAdd)
        loadRooms(pack);
    // Dropping the list marks the work as done, so the next reload does not load these packs
    // again.
    s_packsToAdd.reset();
}

void Room::loadSpecial() {
    if (randomSpecialRoomName) {
        s_specialRoom =
            engine::Template::load(fmt::format("{}{}", specialRoomsPath, randomSpecialRoomName()));
        return;
    }
    // The special pack takes its room names from its own folder, so drawing from the folder is
    // the same draw.
    auto specials = engine::Resources::loadAll<engine::Template>(specialRoomsPath);
    // An empty folder leaves no special room, and getRandomPrefab then draws from the bag.
    s_specialRoom = specials.empty() ? nullptr : ArrayTools::getRandomFromList(specials);
}

void Room::loadRooms(const RoomPackData& _data) {
    if (describePack) loadRooms(describePack(_data));
}

void Room::loadRooms(const RoomPackInfo& _pack) {
    std::vector<Prefab> rooms;
    for (const std::string& name : _pack.roomNames)
        if (Prefab room =
                engine::Template::load(fmt::format("{}/{}/{}", roomLoaderPath, _pack.folderName, name)))
            rooms.push_back(std::move(room));
    addPrefabs(rooms);
}

void Room::removePack(const RoomPackData& _data) {
    if (describePack) removePack(describePack(_data));
}

void Room::removePack(const RoomPackInfo& _pack) {
    if (!s_roomLoaderPrefabs) return;
    auto& rooms = s_roomLoaderPrefabs->getData();
    // Matches by template name alone, without the folder, so room names need to be unique across
    // packs.
    std::erase_if(rooms, [&](const Prefab& room) {
        return room && std::find(_pack.roomNames.begin(), _pack.roomNames.end(), room->name()) !=
                           _pack.roomNames.end();
    });
    // The list was shortened directly through getData, so the bag's position in it has to start
    // over.
    s_roomLoaderPrefabs->ResetCursor();
}

void Room::addPrefabs(const std::vector<Prefab>& _prefabs) {
    // The first addition makes the bag. Contains keeps a template that comes in twice from holding
    // two places in the draw.
    if (!s_roomLoaderPrefabs) s_roomLoaderPrefabs.emplace(PoolStartSize);
    for (const Prefab& prefab : _prefabs)
        if (prefab && !s_roomLoaderPrefabs->Contains(prefab)) s_roomLoaderPrefabs->Add(prefab);
}

// Drops the special room and the packs marked for removal; the bag and its other rooms stay,
// unlike in clear.
void Room::unload() {
    s_specialRoom.reset();
    if (!s_packsToRemove) return;
    for (const RoomPackInfo& pack : *s_packsToRemove)
        removePack(pack);
    s_packsToRemove.reset();
}

void Room::clear() {
    s_latestRoomInstance.reset();
    // Without a bag the next loadPrefabs reads the default folder again. The wreck template and
    // the room counter are kept.
    s_roomLoaderPrefabs.reset();
    s_roomsToLoad.reset();
    s_packsToRemove.reset();
    s_packsToAdd.reset();
    s_startRoomPrefab.reset();
    // The packs' rooms went with the bag: the selected ones must be loaded again next time.
    s_loadedRoomPacks.reset();
}

std::vector<Room::Prefab> Room::pooledPrefabs() {
    // Returns a copy, so changes by the caller do not reach the bag.
    return s_roomLoaderPrefabs ? s_roomLoaderPrefabs->getData() : std::vector<Prefab>{};
}
