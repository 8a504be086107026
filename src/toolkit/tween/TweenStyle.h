/// The easing of a toolkit tween: how a value travels from its start to its end over one pass.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

/// The numbers are stored in content and passed around as ints; keep them as they are.
enum class TweenStyle {
    linear = 0,
    in_out_quad = 1,
    in_quad = 2,
    out_quad = 3,
    in_out_cubic = 4,
    out_bounce = 5,
    ease_in_back = 6,
    ease_out_back = 7,
    ease_in_out_back = 8,
    out_elastic = 9,
};

template <> struct engine::EnumNames<TweenStyle> {
    static constexpr std::array<std::string_view, 10> names{
        "linear",     "in_out_quad",  "in_quad",       "out_quad",         "in_out_cubic",
        "out_bounce", "ease_in_back", "ease_out_back", "ease_in_out_back", "out_elastic"};
};
