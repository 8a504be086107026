/*
 * Maps boosts and upgrades to the names their values are stored under, and works out the current
 * mission set from the stored count. The three lookups are plain switches that touch no storage; a
 * kind without a key gives nullopt, so callers must check the result before using it.
 */
#include "core/persistence/DataKeys.h"

#include "core/persistence/SaveManager.h"

#include <limits>

std::optional<std::string_view> DataKeys::getKeyForBoostState(BoostType _boost) {
    switch (_boost) {
    case BoostType::EndBlast:
        return BOOST_ENDBLAST;
    case BoostType::ExtraTime:
        return BOOST_ADDTIME;
    case BoostType::ExtraMultiplier:
        return BOOST_SCOREMULTIPLIER;
    // CoinMagnet ends up here.
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> DataKeys::getKeyForBoostUsesCount(BoostType _boost) {
    switch (_boost) {
    case BoostType::EndBlast:
        return BOOST_USES_ENDBLAST;
    case BoostType::ExtraTime:
        return BOOST_USES_ADDTIME;
    case BoostType::ExtraMultiplier:
        return BOOST_USES_SCOREMULTIPLIER;
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> DataKeys::getKeyForUpgrade(PowerupType _upgrade) {
    switch (_upgrade) {
    case PowerupType::Disco:
        return UPGRADE_DISCO;
    case PowerupType::Speed:
        return UPGRADE_SPEED;
    case PowerupType::Freeze:
        return UPGRADE_FREEZE;
    case PowerupType::Magnet:
        return UPGRADE_MAGNET;
    case PowerupType::ExtraTime:
        return UPGRADE_TIME;
    default:
        return std::nullopt;
    }
}

// With 3 sets completed the current one is 4; a missing key loads as 0 and gives 1.
int DataKeys::getCurrentMissionSet() {
    const int completed = SaveManager::loadValueInt(MISSIONSETS_COMPLETED);
    if (completed <= 0) return 1;
    return completed < std::numeric_limits<int>::max() ? completed + 1 : completed;
}
