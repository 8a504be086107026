/*
 * Turns the stored count of completed mission sets into the score multiplier and passes it to the
 * listeners.
 */
#include "progression/missions/RankScoreMultiplier.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"

#include <algorithm>

void RankScoreMultiplier::load() {
    s_multiplier = calculateMultiplierForMissionSet(
        SaveManager::sumWithin(1, SaveManager::loadValueInt(DataKeys::MISSIONSETS_COMPLETED)));
    multiplierUpdatedEvent.raise(s_multiplier);
}

// Set 0 gives 1, set 12 gives 12, set 45 gives 30.
int RankScoreMultiplier::calculateMultiplierForMissionSet(int _missionSetNumber) {
    return std::clamp(_missionSetNumber, 1, MAX_INCLUSIVE_MULTIPLIER);
}
