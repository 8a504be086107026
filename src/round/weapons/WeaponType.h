/// The kinds of melee weapon, shared by the shop, the missions and Rufus's hand. No kind has
/// the value 1; `DEFAULT` has no template.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

enum class WeaponType {
    DEFAULT = 0,
    Guitar = 2,
    WoodenRuler = 3,
    NerfBat = 4,
    Broom = 5,
    HockeyStick = 6,
    FireAxe = 7,
    Bat = 8,
    Katana = 9,
    Pen = 10,
    Lightning = 11,
};

/// Whether `_value` is the number of one of the ten weapons (`DEFAULT` and 1 are none).
constexpr bool isWeaponType(int _value) {
    return _value >= static_cast<int>(WeaponType::Guitar) &&
           _value <= static_cast<int>(WeaponType::Lightning);
}

template <> struct engine::EnumNames<WeaponType> {
    static constexpr std::array<std::string_view, 12> names{"DEFAULT", "",       "Guitar",      "WoodenRuler",
                                                            "NerfBat", "Broom",  "HockeyStick", "FireAxe",
                                                            "Bat",     "Katana", "Pen",         "Lightning"};
};
