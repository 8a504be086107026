/// The player's three missions, each of a different kind, on a scene object "MissionSet" that
/// lives while the game runs. When all three are done the set is rewarded once: up to set 29 the
/// rank score multiplier rises, from set 30 on it pays 100 coins. A rewarded set is replaced by
/// three new missions, at once outside a round and on the next entry to the menu otherwise.
///
/// Stored in "MissionData": the reward flag "1" or "0", ";", then the three missions joined by
/// "=" ("0;0?012!100=3?10!5!6=6?00!3!1!2"). A text that does not read back starts a new set.
#pragma once

#include "core/events/PEventObject.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/missions/MissionRuleType.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Mission;
class MissionTracker;

class MissionSet : public engine::Component {
public:
    /// Raised by `resetPerRoundTracking`; nothing calls that, nothing listens.
    static inline engine::Signal<> resetPerRoundTrackingEvent;
    /// Raised after every change of the set: the missions view refreshes its cards.
    static inline engine::Signal<> missionsUpdated;
    /// Raised with the slot of each mission completed: its card ticks.
    static inline engine::Signal<int> missionCompleted;

    static constexpr char SERIALIZATION_SEPARATOR = '=';
    static constexpr char REWARD_SEPARATOR = ';';
    static constexpr int MISSION_AMOUNT = 3;
    static constexpr int COIN_REWARD = 100;
    static constexpr std::array<MissionRuleType, 7> allowedTypes{
        MissionRuleType::CollectCoins, MissionRuleType::CollectPowerups, MissionRuleType::BreakDoor,
        MissionRuleType::BreakProps,   MissionRuleType::PlayWithWeapon,  MissionRuleType::CompleteDailyWords,
        MissionRuleType::UseBoosts};

    /// One slot's mission. The data stay after a completed mission's object is gone.
    struct Slot {
        engine::Ref<Mission> mission;
        MissionRuleType type = MissionRuleType::CollectCoins;
        std::shared_ptr<MissionTracker> tracker;
        bool isCompleted = false;
    };

    static MissionSet* instanceObject() { return s_instanceObject.get(); }
    static bool isInitialized() { return s_isInitialized; }
    /// Every mission of the current set is done (as last evaluated).
    static bool isCompleted() { return s_isCompleted; }
    /// A mission completed since the last `markAsRead`; nothing reads it.
    static bool hasProgressedDuringGame() { return s_hasProgressedDuringGame; }

    bool isRewardGiven = false;
    std::vector<Slot> missions;

    /// Loads the stored set, or makes a new one, once per run (the game's loading calls it).
    static void initializeMissionSet();
    /// The in-game module's work for the set on entering the menu: a completed set is replaced,
    /// and the set saved. Calling it twice does no harm.
    static void onEnterMenu();
    /// A new set in place of a completed one (on entering the menu).
    static void resetNewMissions();
    /// Writes the current set to "MissionData".
    static void save();
    /// 1 for each completed slot, else 0.
    static std::array<int, MISSION_AMOUNT> getMissionStates();
    static std::array<std::string, MISSION_AMOUNT> getMissionTextLong();
    /// Completes the mission in that slot at once; nothing for a slot out of range.
    static void skipMission(int _index);
    static void completeMissionSet();
    static void rewardMissionSetCompletion(int _currentMissionSet);
    static std::string serialize(const MissionSet& _set);
    /// The set object made from the text; nothing (and no object) for a damaged text.
    static MissionSet* deserialize(std::string_view _serializedDataForMissionSet);
    static void markAsViewedInPostGame();
    static void resetPerRoundTracking();

    /// Three new missions of different kinds, drawn for slots 2, 1, 0.
    void resetRandom();
    void onMissionCompleted(Mission* _mission);
    /// False while a slot holds a mission that still exists and is not done.
    bool areAllMissionsCompleted() const;
    void markAsRead();

    std::array<int, MISSION_AMOUNT> getMissionCompletionStates() const;
    std::array<std::string, MISSION_AMOUNT> getLongTexts() const;

    void awake() override;
    /// Saves the set (and flushes the store, so it survives the end of the game).
    void onDestroy() override;

private:
    static MissionSet* createSet();
    void place(size_t _slot, Mission* _mission);
    static void rewardMultiplier();
    static void rewardCoins();

    static inline engine::Ref<MissionSet> s_instanceObject;
    static inline bool s_isInitialized = false;
    static inline bool s_isCompleted = false;
    static inline bool s_hasProgressedDuringGame = false;
};
