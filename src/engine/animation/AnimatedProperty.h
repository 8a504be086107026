/// Where clips write material values: the first component of an animated object that implements
/// this (a renderer, writing into its own material copy) receives the clip's float and colour
/// values. The animation service knows nothing else of drawing.
#pragma once

#include "engine/base/Maths.h"

#include <string_view>

namespace engine {

class AnimatedProperty {
public:
    virtual ~AnimatedProperty() = default;
    /// Called once a frame per animated property ("_Alpha"); names it does not have are ignored.
    virtual void setAnimatedFloat(std::string_view property, float value) = 0;
    virtual void setAnimatedColor(std::string_view property, Color value) = 0;
};

} // namespace engine
