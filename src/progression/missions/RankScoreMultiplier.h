/// The player's rank: a permanent score multiplier of one more per completed mission set, from 1
/// up to 30. It is not stored; it follows the stored "SetsCompleted".
#pragma once

#include "engine/base/Signal.h"

class RankScoreMultiplier {
public:
    static constexpr int MAX_INCLUSIVE_MULTIPLIER = 30;
    /// The last set whose reward still raises the multiplier.
    static constexpr int LAST_MULTIPLIER_REWARD_SET = 29;

    /// Raised by `load` with the new multiplier.
    static inline engine::Signal<int> multiplierUpdatedEvent;

    /// 1..30 once loaded; 0 until the first `load`.
    static int multiplier() { return s_multiplier; }

    /// Recomputes the multiplier from "SetsCompleted" and raises `multiplierUpdatedEvent`. A
    /// damaged store with a negative count still gives rank 1.
    static void load();
    /// The multiplier that mission set `_missionSetNumber` stands for.
    static int calculateMultiplierForMissionSet(int _missionSetNumber);

private:
    static inline int s_multiplier = 0;
};
