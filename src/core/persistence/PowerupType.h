/// The power-up kinds, shared by pickups, upgrades and missions. Upgrade levels are stored under
/// keys named after them, so the kind lives below every one of its users.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

enum class PowerupType { Size = 0, Disco = 1, Speed = 2, Freeze = 3, Magnet = 4, ExtraTime = 5 };

template <> struct engine::EnumNames<PowerupType> {
    static constexpr std::array<std::string_view, 6> names{"Size",   "Disco",  "Speed",
                                                           "Freeze", "Magnet", "ExtraTime"};
};
