/// The level the player has bought of an upgradable power-up, as the round uses it. The store can
/// hold anything (an old save, a hand-edited file), so a negative level counts as 0 and one above
/// what the upgrades tab sells counts as its top level: a freeze or a round clock that never ends
/// is no reward.
#pragma once

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"

#include <algorithm>
#include <string_view>

/// The top level of each upgrade: the length of its card's price list in the upgrades tab (the
/// shop's tests hold the two together).
inline int highestUpgradeLevel(std::string_view _key) {
    return _key == DataKeys::UPGRADE_TIME ? 4 : 6;
}

inline int upgradeLevel(std::string_view _key) {
    return std::clamp(SaveManager::loadValueInt(_key), 0, highestUpgradeLevel(_key));
}
