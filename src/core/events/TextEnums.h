/// The colour band and alignment of a toolkit text; carried by floating-text events, so they
/// live below the toolkit that draws them.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

/// Which of the three colour bands of a bitmap font a text uses.
enum class FontColor { Silver = 0, Gold = 1, Epic = 2 };

enum class FAlign { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3, CENTER = 4 };

template <> struct engine::EnumNames<FontColor> {
    static constexpr std::array<std::string_view, 3> names{"Silver", "Gold", "Epic"};
};
template <> struct engine::EnumNames<FAlign> {
    static constexpr std::array<std::string_view, 5> names{"LEFT", "RIGHT", "TOP", "BOTTOM", "CENTER"};
};
