/// The game's states (splash, main menu, shop, round and a few menu screens) and its modes.
/// Numbers are fixed; 6 is unused.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

enum class KelvaneState {
    Splash = 0,
    Menu = 1,
    Shop = 2,
    Game = 3,
    QuitConfirmation = 4,
    LevelSelection = 5,
    RoomPackSelection = 7,
    BoostSelection = 8,
    PostGame = 9,
};

/// The kind of run. The game always plays Normal; the others keep their branches in the rules.
enum class GameMode { Normal = 0, Endless = 1, Pointless = 2, PrinterJam = 3, Car = 4 };

template <> struct engine::EnumNames<KelvaneState> {
    static constexpr std::array<std::string_view, 10> names{
        "Splash",           "Menu",           "Shop", "Game",
        "QuitConfirmation", "LevelSelection", "",     "RoomPackSelection",
        "BoostSelection",   "PostGame"};
};
template <> struct engine::EnumNames<GameMode> {
    static constexpr std::array<std::string_view, 5> names{"Normal", "Endless", "Pointless", "PrinterJam",
                                                           "Car"};
};
