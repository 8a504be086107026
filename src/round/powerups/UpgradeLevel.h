/// The level the player has bought of an upgradable power-up, as the round uses it. The store can
/// hold anything (an old save, a hand-edited file), so a negative level counts as 0 and one above
/// the longest price list in the shop counts as that list's length: a freeze or a round clock
/// that never ends is no reward.
#pragma once

#include "core/persistence/SaveManager.h"

#include <algorithm>
#include <string_view>

inline constexpr int HIGHEST_UPGRADE_LEVEL = 6; // the longest price list of the upgrades tab

inline int upgradeLevel(std::string_view _key) {
    return std::clamp(SaveManager::loadValueInt(_key), 0, HIGHEST_UPGRADE_LEVEL);
}
