/// The sprite property that a sprite tween drives, and what the tween's value does to it each
/// frame step. Scalar properties read x only.
#pragma once

#include "engine/scene/Fields.h"

#include <array>
#include <string_view>

enum class TweenProperty {
    /// The position; local when the sprite has a parent.
    position = 0,
    /// Adds the whole value to the position in every frame step: the sprite drifts by it per frame.
    additivePosition = 1,
    scale = 2,
    /// Euler degrees applied to the offsets of the children.
    child_rot = 3,
    /// Red, green and blue; the vertices show alpha 1 while the record keeps its own.
    rgb = 4,
    alpha = 5,
    child_scale = 6,
    local_rot = 7,
    child_and_local_rot = 8,
    /// Scales a sprite and the offsets of its children: a string grows about its anchor.
    child_and_local_scale = 9,
};

template <> struct engine::EnumNames<TweenProperty> {
    static constexpr std::array<std::string_view, 10> names{
        "position", "additivePosition", "scale",     "child_rot",           "rgb",
        "alpha",    "child_scale",      "local_rot", "child_and_local_rot", "child_and_local_scale"};
};
