/// One mission of the set: its rule kind, its tracker and whether it is done. It lives on a
/// scene object of its own named "Mission"; when it completes it queues its banner with a check
/// mark and tells the set.
///
/// Stored text: the kind's number, "?", then the tracker's text ("3?10!5!6").
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "progression/missions/MissionRuleType.h"

#include <memory>
#include <string>
#include <string_view>

class MissionTracker;

class Mission : public engine::Component {
public:
    /// Every completed mission; nothing listens.
    static inline engine::Signal<Mission*> globalCompletedEvent;
    static constexpr char SERIALIZATION_SEPARATOR = '?';

    /// This mission completed; the set listens.
    engine::Signal<Mission*> completedEvent;
    bool isCompleted = false;
    MissionRuleType type = MissionRuleType::CollectCoins;
    /// Shared with the set's slot, which keeps it after the mission's object is gone.
    std::shared_ptr<MissionTracker> tracker;

    /// A new mission of the kind with a new, listening tracker.
    static Mission* create(MissionRuleType _type);
    /// A scene object "Mission" with a bare `Mission`.
    static Mission* createRaw();
    static std::string serializeState(const Mission& _mission);
    /// Nothing for an empty, blank or damaged text (and then no object is made).
    static Mission* deserializeState(std::string_view _serializedState);

    /// Completes the mission at once (a skip).
    void forceCompletion();
    /// "Mission completed" without a tracker.
    std::string getLongText() const;
    std::string getShortText() const;
    void clearEventListeners();
    void onTrackerComplete();

    void onDestroy() override;

    /// Tracker hooks for a mission that still counts: completion and the per-play reset.
    void wireTracker();
};
