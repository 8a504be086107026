/// The boosts a player can pick before a round. Stored keys are named after them, so the kind
/// lives below the shop that sells them.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

enum class BoostType { EndBlast = 0, CoinMagnet = 1, ExtraTime = 2, ExtraMultiplier = 3 };

template <> struct engine::EnumNames<BoostType> {
    static constexpr std::array<std::string_view, 4> names{"EndBlast", "CoinMagnet", "ExtraTime",
                                                           "ExtraMultiplier"};
};
