/*
 * Loads, keeps, rewards and replaces the player's current missions, and stores them as one text.
 * initializeMissionSet rebuilds the stored set or draws a fresh one, and place hooks each
 * unfinished mission's completedEvent to onMissionCompleted. Once all are done, a banner is queued
 * whose callback marks the reward as given, saves, and outside a round draws the next set; after a
 * reward during a round, that waits for onEnterMenu. Saving, rewards and the static views work
 * through the one instance that awake registers and onDestroy releases. s_isCompleted keeps a
 * finished set from queuing its reward again, isRewardGiven from being paid again.
 */
#include "progression/missions/MissionSet.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Stores.h"
#include "progression/missions/Mission.h"
#include "progression/missions/MissionLinks.h"
#include "progression/missions/MissionTracker.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "progression/shop/WeaponManager.h"
#include "toolkit/facade3d/T3D.h"

#include <charconv>
#include <fmt/format.h>

namespace {

constexpr std::string_view SetClearText = "MISSIONSET CLEAR";
constexpr std::string_view SetCompleteSound = "MissionSetComplete";
constexpr std::string_view CoinRainEffect = "CoinRain";

void playSound(std::string_view _name) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(_name)});
}

// Without a controller this is false, so a reward is then handled as outside a round and the set
// is renewed at once.
bool inRound() {
    const Kelvane* controller = Kelvane::instance();
    return controller && controller->state() == KelvaneState::Game;
}

// The result has at least one part, so callers may take front and back unchecked. "1;a=b" cut at
// ';' gives "1" and "a=b"; an empty text gives one empty part. The parts are views into _text and
// last no longer than its characters.
std::vector<std::string_view> split(std::string_view _text, char _separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = _text.find(_separator, start);
        parts.push_back(
            _text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

/// The reward flag: set only by a non-zero integer.
bool rewardFlag(std::string_view _text) {
    // The whole text has to be a number: "1" gives true, while "0", "", "1x" and a value too large
    // for int give false, which leaves the set open to be rewarded.
    int value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    return error == std::errc{} && end == _text.data() + _text.size() && value != 0;
}

} // namespace

// ---- loading and storing -----------------------------------------------------------------------

void MissionSet::initializeMissionSet() {
    // onDestroy lowers this flag, so a later call loads afresh once the set object has gone.
    if (s_isInitialized) return;
    WeaponManager::initialize(); // the play-with-weapon texts name the shop's weapons
    RankScoreMultiplier::load();
    MissionLinks::connect();
    const std::string stored = SaveManager::loadValueString(DataKeys::MISSIONSET_SERIALIZED_STATE);
    MissionSet* set = nullptr;
    if (!stored.empty()) {
        set = deserialize(stored);
        if (!set)
            engine::log::warning("MissionData \"{}\" does not read back; a new mission set begins", stored);
    }
    if (!set) {
        // The new set has no slots yet. resetRandom fills and saves it, which also overwrites a
        // stored text that did not read back.
        set = createSet();
        set->resetRandom();
    }
    // A stored set can come back with all its missions done. If its reward is outstanding, it is
    // queued now; if it was given during a round, completeMissionSet stops at isRewardGiven and
    // the set waits for onEnterMenu.
    const bool all = set->areAllMissionsCompleted();
    const bool was = s_isCompleted;
    // Evaluated before the reward: a reward that renews the set at once leaves it incomplete.
    s_isCompleted = all;
    if (all && !was) completeMissionSet();
    s_isInitialized = true;
    missionsUpdated.raise();
}

void MissionSet::onEnterMenu() {
    // A set rewarded during a round is still in place here and now gives way. resetNewMissions
    // saves as well; the save below is for a set that goes on.
    if (s_isCompleted) resetNewMissions();
    save();
}

MissionSet* MissionSet::createSet() {
    return engine::Object::create("MissionSet")->addComponent<MissionSet>();
}

std::string MissionSet::serialize(const MissionSet& _set) {
    // Written from the slots, not the mission objects, because a completed mission's object is
    // destroyed while its slot keeps the kind and the tracker. Coins at 12 of 100 become
    // "0?012!100": kind 0, then the tracker's own text.
    std::string text = _set.isRewardGiven ? "1" : "0";
    text += REWARD_SEPARATOR;
    for (size_t i = 0; i < _set.missions.size(); ++i) {
        const Slot& slot = _set.missions[i];
        if (i > 0) text += SERIALIZATION_SEPARATOR;
        text += std::to_string(static_cast<int>(slot.type));
        text += Mission::SERIALIZATION_SEPARATOR;
        if (slot.tracker) text += MissionTracker::serializeState(slot.type, *slot.tracker);
    }
    return text;
}

MissionSet* MissionSet::deserialize(std::string_view _serializedDataForMissionSet) {
    const std::vector<std::string_view> parts = split(_serializedDataForMissionSet, REWARD_SEPARATOR);
    const std::vector<std::string_view> pieces = split(parts.back(), SERIALIZATION_SEPARATOR);
    // As many slots as pieces: a set stored by another build keeps its length.
    std::vector<Mission*> read(pieces.size(), nullptr);
    // The set object is made after all pieces have read back. One bad piece undoes the missions
    // built so far, and their listeners go first so that none still counts while its object is
    // being destroyed.
    for (size_t i = pieces.size(); i-- > 0;) {
        read[i] = Mission::deserializeState(pieces[i]);
        if (read[i]) continue;
        for (Mission* made : read)
            if (made) {
                made->clearEventListeners();
                engine::destroy(&made->object());
            }
        return nullptr;
    }
    MissionSet* set = createSet();
    // A text without ';' is a single part: the reward then counts as not given, and the whole text
    // is read as missions.
    set->isRewardGiven = parts.size() >= 2 && rewardFlag(parts.front());
    set->missions.resize(read.size());
    for (size_t i = 0; i < read.size(); ++i)
        set->place(i, read[i]);
    return set;
}

void MissionSet::save() {
    // Without a current set nothing is written, and the stored text stays as it is.
    if (const MissionSet* set = instanceObject())
        SaveManager::saveValue(DataKeys::MISSIONSET_SERIALIZED_STATE, serialize(*set));
}

void MissionSet::place(size_t _slot, Mission* _mission) {
    Slot& slot = missions[_slot];
    slot.mission = _mission;
    slot.type = _mission->type;
    slot.tracker = _mission->tracker;
    slot.isCompleted = _mission->isCompleted;
    if (!_mission->isCompleted) {
        // Removing first keeps a single subscription if the same mission is placed again. A
        // mission that arrives completed gets none, as it has no completion left to report.
        _mission->completedEvent.remove(this, &MissionSet::onMissionCompleted);
        _mission->completedEvent.add(this, &MissionSet::onMissionCompleted);
    }
}

// ---- a new set ---------------------------------------------------------------------------------

void MissionSet::resetNewMissions() {
    if (MissionSet* set = instanceObject()) set->resetRandom();
}

void MissionSet::resetRandom() {
    // Both flags fall before the draw. A leftover s_isCompleted would hide the new set's
    // completion as no change, and a leftover isRewardGiven would block its reward.
    s_isCompleted = false;
    isRewardGiven = false;
    // The old missions go for good: none of them may count on or keep an object.
    for (Slot& slot : missions) {
        if (Mission* old = slot.mission.get()) {
            old->completedEvent.remove(this, &MissionSet::onMissionCompleted);
            old->clearEventListeners();
            engine::destroy(&old->object());
        }
        // The slot shares ownership of the tracker, which can outlast the mission object, so it is
        // told to stop counting in its own right.
        if (slot.tracker) slot.tracker->clear();
    }
    missions.assign(MISSION_AMOUNT, Slot{});
    std::vector<MissionRuleType> kinds(allowedTypes.begin(), allowedTypes.end());
    // Each drawn kind leaves the list, so no two slots share one. The pick is an index and must
    // stay below the list's size: 0 to 6 for slot 2, 0 to 5 for slot 1, 0 to 4 for slot 0.
    for (size_t slot = MISSION_AMOUNT; slot-- > 0;) {
        const size_t pick = static_cast<size_t>(engine::Random::range(0, static_cast<int>(kinds.size())));
        const MissionRuleType kind = kinds[pick];
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
        place(slot, Mission::create(kind));
    }
    missionsUpdated.raise();
    save();
}

// ---- progress ----------------------------------------------------------------------------------

void MissionSet::onMissionCompleted(Mission* _mission) {
    // Unhooked first, so the mission reports its completion here once. The slot is marked before
    // missionCompleted is raised, so a listener that asks for the states finds it done.
    _mission->completedEvent.remove(this, &MissionSet::onMissionCompleted);
    s_hasProgressedDuringGame = true;
    for (size_t i = missions.size(); i-- > 0;) {
        if (missions[i].mission.get() != _mission) continue;
        missions[i].isCompleted = true;
        missionCompleted.raise(static_cast<int>(i));
        break;
    }
    const bool all = areAllMissionsCompleted();
    const bool was = s_isCompleted;
    s_isCompleted = all;
    if (all && !was) completeMissionSet();
    // The object can go now, since the slot's tracker still supplies the texts and the stored
    // state. Saving comes last so that the stored text includes this completion.
    _mission->clearEventListeners();
    engine::destroy(&_mission->object());
    missionsUpdated.raise();
    save();
}

// A slot whose object is gone counts as done, since completed missions are destroyed. An empty set
// is therefore complete too, and slots beyond the third are not looked at.
bool MissionSet::areAllMissionsCompleted() const {
    for (size_t i = std::min<size_t>(MISSION_AMOUNT, missions.size()); i-- > 0;) {
        const Mission* mission = missions[i].mission.get();
        if (mission && !mission->isDestroyed() && !mission->isCompleted) return false;
    }
    return true;
}

void MissionSet::skipMission(int _index) {
    MissionSet* set = instanceObject();
    if (!set || _index < 0 || static_cast<size_t>(_index) >= set->missions.size()) return;
    // The mission completes itself instead of being marked here. One already done or destroyed is
    // left alone.
    if (Mission* mission = set->missions[static_cast<size_t>(_index)].mission.get();
        mission && !mission->isCompleted)
        mission->forceCompletion();
}

// ---- the reward --------------------------------------------------------------------------------

void MissionSet::completeMissionSet() {
    // Queues the reward without marking it given; the flag turns true in the callback that pays.
    // Until then a reload finds the set unrewarded and queues the reward again.
    const MissionSet* set = instanceObject();
    if (!set || set->isRewardGiven) return;
    rewardMissionSetCompletion(DataKeys::getCurrentMissionSet());
}

void MissionSet::rewardMissionSetCompletion(int _currentMissionSet) {
    if (_currentMissionSet <= RankScoreMultiplier::LAST_MULTIPLIER_REWARD_SET) {
        // The banner announces the multiplier to come, so it is calculated for the next set:
        // clearing set 4 shows the value for 5.
        const int next = RankScoreMultiplier::calculateMultiplierForMissionSet(_currentMissionSet + 1);
        MissionLinks::banner(std::string(SetClearText), fmt::format("{}X", next), false,
                             &MissionSet::rewardMultiplier);
    } else {
        MissionLinks::banner(std::string(SetClearText), fmt::format("${}", COIN_REWARD), false,
                             &MissionSet::rewardCoins);
    }
}

// The reward runs later, from the banner queue. A set that went meanwhile was saved unrewarded
// and is rewarded when it is loaded again; one already rewarded is not paid twice.
void MissionSet::rewardMultiplier() {
    MissionSet* set = instanceObject();
    if (!set || set->isRewardGiven) return;
    SaveManager::addToValue(DataKeys::MISSIONSETS_COMPLETED, 1);
    RankScoreMultiplier::load();
    set->isRewardGiven = true;
    save(); // before anything else can end the game: a restart must not pay again
    // In a round the finished set stays, rewarded and with s_isCompleted still true, until
    // onEnterMenu replaces it. Otherwise resetRandom lowers both flags for the new set and saves
    // once more.
    if (inRound()) return;
    playSound(SetCompleteSound);
    set->resetRandom();
}

void MissionSet::rewardCoins() {
    MissionSet* set = instanceObject();
    if (!set || set->isRewardGiven) return;
    SaveManager::addToValue(DataKeys::MISSIONSETS_COMPLETED, 1);
    set->isRewardGiven = true;
    save();
    // Sent after the flag is saved and before the round check, so the coins also come during a
    // round; the rain, the sound and the new set do not.
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, COIN_REWARD, false});
    if (inRound()) return;
    T3D::instantiate(CoinRainEffect);
    playSound(SetCompleteSound);
    set->resetRandom();
}

// ---- views -------------------------------------------------------------------------------------

std::array<int, MissionSet::MISSION_AMOUNT> MissionSet::getMissionStates() {
    const MissionSet* set = instanceObject();
    return set ? set->getMissionCompletionStates() : std::array<int, MISSION_AMOUNT>{};
}

std::array<std::string, MissionSet::MISSION_AMOUNT> MissionSet::getMissionTextLong() {
    const MissionSet* set = instanceObject();
    return set ? set->getLongTexts() : std::array<std::string, MISSION_AMOUNT>{};
}

std::array<int, MissionSet::MISSION_AMOUNT> MissionSet::getMissionCompletionStates() const {
    std::array<int, MISSION_AMOUNT> states{};
    // Reads the slot's own flag, as the mission object is gone after completion. With fewer than
    // three slots the rest stay 0.
    for (size_t i = 0; i < std::min<size_t>(MISSION_AMOUNT, missions.size()); ++i)
        states[i] = missions[i].isCompleted ? 1 : 0;
    return states;
}

std::array<std::string, MissionSet::MISSION_AMOUNT> MissionSet::getLongTexts() const {
    std::array<std::string, MISSION_AMOUNT> texts;
    // A completed mission keeps its tracker and with it its usual text; the fixed text is for a
    // slot without a tracker.
    for (size_t i = 0; i < std::min<size_t>(MISSION_AMOUNT, missions.size()); ++i)
        texts[i] = missions[i].tracker ? missions[i].tracker->getLongText() : "Mission completed";
    return texts;
}

void MissionSet::markAsViewedInPostGame() {
    if (MissionSet* set = instanceObject()) set->markAsRead();
}

void MissionSet::markAsRead() {
    s_hasProgressedDuringGame = false;
}

void MissionSet::resetPerRoundTracking() {
    resetPerRoundTrackingEvent.raise();
}

// ---- lifetime ----------------------------------------------------------------------------------

void MissionSet::awake() {
    s_instanceObject = this;
}

void MissionSet::onDestroy() {
    // A set that is not the current one must not save or reset the shared flags, which belong to
    // the current instance.
    if (s_instanceObject.get() != this) return;
    // Saved while the slots and s_instanceObject are intact: save goes through the instance, and
    // after missions.clear() it would write a set without missions.
    save();
    engine::Stores::flushAll();
    s_isInitialized = false;
    s_hasProgressedDuringGame = false;
    // The next load judges its own set: one stored complete but unrewarded is rewarded then.
    s_isCompleted = false;
    for (Slot& slot : missions) {
        if (Mission* mission = slot.mission.get()) {
            mission->completedEvent.remove(this, &MissionSet::onMissionCompleted);
            mission->clearEventListeners();
        }
        if (slot.tracker) slot.tracker->clear();
    }
    missions.clear();
    s_instanceObject = {};
}
