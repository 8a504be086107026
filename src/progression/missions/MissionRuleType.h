/// The rule kinds of missions. Stored by number in "MissionData", so the values never change.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <optional>
#include <string_view>

enum class MissionRuleType {
    CollectCoins = 0,
    BreakDoor = 1,
    CollectPowerups = 2,
    BreakProps = 3,
    PlayWithWeapon = 4,
    CompleteDailyWords = 5,
    UseBoosts = 6,
};

template <> struct engine::EnumNames<MissionRuleType> {
    static constexpr std::array<std::string_view, 7> names{
        "CollectCoins",   "BreakDoor",          "CollectPowerups", "BreakProps",
        "PlayWithWeapon", "CompleteDailyWords", "UseBoosts"};
};

/// The kind of a stored number; nothing for a number no kind has.
inline std::optional<MissionRuleType> missionRuleTypeOf(int _number) {
    if (_number < 0 || _number > static_cast<int>(MissionRuleType::UseBoosts)) return std::nullopt;
    return static_cast<MissionRuleType>(_number);
}
