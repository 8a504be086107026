/*
 * Loads the room packs from their templates, orders them by price and keeps each one's state in
 * the save store. The shared list is built on demand by getData, from which both the shop row and
 * the room chain get their packs. SetState changes only memory and the shared count, so saveState
 * has to follow before the next loadState, which would otherwise bring the stored value back.
 * connectRoomChain hands Room the functions through which it asks for packs.
 */
#include "progression/roompacks/RoomPackData.h"

#include "core/persistence/SaveManager.h"
#include "core/random/ArrayTools.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace {

std::vector<RoomPackData*> resolved(const std::vector<engine::Ref<RoomPackData>>& packs) {
    std::vector<RoomPackData*> out;
    for (const engine::Ref<RoomPackData>& pack : packs)
        if (RoomPackData* p = pack.get()) out.push_back(p);
    return out;
}

} // namespace

// The price decides only when the stored number is neither 1 nor 2: a stored 0 reads as Locked at
// a price of 300 and as Unlocked at a price of 0.
RoomPackData::RoomPackState RoomPackData::readState(std::string_view _folderName, int _unlockPrice) {
    const int stored = SaveManager::loadValueInt(_folderName);
    if (stored == static_cast<int>(RoomPackState::Selected)) return RoomPackState::Selected;
    if (stored == static_cast<int>(RoomPackState::Unlocked)) return RoomPackState::Unlocked;
    // Anything else the game never writes reads as not owned, unless the pack is free.
    return _unlockPrice == 0 ? RoomPackState::Unlocked : RoomPackState::Locked;
}

// Loads again whenever no listed pack is alive, which also covers a list emptied by onDestroy.
std::vector<RoomPackData*> RoomPackData::getData() {
    if (resolved(loadedData).empty()) loadRoomPackData();
    return resolved(loadedData);
}

void RoomPackData::loadRoomPackData() {
    // Counting starts from zero on each load, and a free pack counts because it reads as Unlocked;
    // unlockedCountChanged is not raised here.
    unlockedCount = 0;
    loadedData.clear();
    if (!engine::World::exists()) return;
    const auto templates = engine::Resources::loadAll<engine::Template>(DATA_FOLDER);
    engine::Object* holder = engine::Object::create("RoompackData");
    std::vector<RoomPackData*> packs;
    for (const auto& prefab : templates) {
        engine::Object* instance = prefab->instantiate(holder);
        RoomPackData* pack = instance->getComponent<RoomPackData>();
        if (!pack) continue;
        pack->loadState();
        if (pack->currentState != RoomPackState::Locked) ++unlockedCount;
        packs.push_back(pack);
    }
    std::stable_sort(packs.begin(), packs.end(),
                     [](const RoomPackData* a, const RoomPackData* b) { return sort(*a, *b); });
    for (RoomPackData* pack : packs)
        loadedData.emplace_back(pack);
}

std::vector<RoomPackData*> RoomPackData::getSelected() {
    std::vector<RoomPackData*> selected;
    for (RoomPackData* pack : getData())
        if (pack->currentState == RoomPackState::Selected) selected.push_back(pack);
    return selected;
}

std::string RoomPackData::getRandomSpecialRoom() {
    // The special pack is made once and kept apart from loadedData, so getData does not return it.
    if (!specials && engine::World::exists())
        if (auto prefab = engine::Template::load(SPECIALS_PATH))
            specials = prefab->instantiate()->getComponent<RoomPackData>();
    const RoomPackData* pack = specials.get();
    if (!pack || pack->rooms.empty()) return {};
    return ArrayTools::getRandomFromList(pack->rooms);
}

bool RoomPackData::sort(const RoomPackData& _x, const RoomPackData& _y) {
    if (_x.unlockPrice != _y.unlockPrice) return _x.unlockPrice < _y.unlockPrice;
    return _x.object().name() < _y.object().name();
}

void RoomPackData::loadRoomNames(RoomPackData& _data) {
    _data.rooms.clear();
    for (const auto& prefab :
         engine::Resources::loadAll<engine::Template>(std::string(ROOMS_FOLDER) + _data.loadFolderName))
        _data.rooms.push_back(prefab->name());
}

RoomPackInfo RoomPackData::describePack(const RoomPackData& _data) {
    return RoomPackInfo{_data.loadFolderName, _data.rooms};
}

void RoomPackData::connectRoomChain() {
    // The packs are looked up at each call, so one switched on later is found without connecting
    // again.
    Room::selectedPacks = [] {
        std::vector<RoomPackInfo> packs;
        for (const RoomPackData* pack : getSelected())
            packs.push_back(describePack(*pack));
        return packs;
    };
    Room::describePack = [](const RoomPackData& _data) { return describePack(_data); };
    Room::randomSpecialRoomName = [] { return getRandomSpecialRoom(); };
}

std::string RoomPackData::getName() {
    // The fallback is written into the field, which is why this method is not const.
    if (presentableName.empty()) presentableName = loadFolderName;
    return presentableName;
}

std::string RoomPackData::getLongName() {
    return longName.empty() ? getName() : longName;
}

void RoomPackData::loadState() {
    currentState = readState(loadFolderName, unlockPrice);
}

void RoomPackData::saveState() const {
    SaveManager::saveValue(loadFolderName, static_cast<int>(currentState));
}

void RoomPackData::SetState(RoomPackState _state) {
    // Only leaving Locked counts: from 3, a purchase raises 4, while switching between Unlocked
    // and Selected raises nothing. The signal goes out before currentState changes, so a listener
    // has to go by the count it is given.
    if (currentState == RoomPackState::Locked && _state != RoomPackState::Locked) {
        ++unlockedCount;
        unlockedCountChanged.raise(unlockedCount);
    }
    currentState = _state;
}

void RoomPackData::onDestroy() {
    // The end of any one pack empties the whole shared list, so the next getData builds a fresh
    // one.
    loadedData.clear();
    specials = nullptr;
}

void RoomPackData::describe(engine::Fields& f) {
    f.add("loadFolderName", loadFolderName).add("rooms", rooms).add("unlockPrice", unlockPrice);
    f.add("presentableName", presentableName).add("longName", longName).add("SpriteImage", SpriteImage);
    f.add("currentState", currentState);
}
