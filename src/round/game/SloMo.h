/// A switch between normal speed and a tenth of it, for looking at a hit frame by frame. The
/// round clock ignores it (it counts unscaled time); nothing in the game switches it.
#pragma once

#include "engine/base/Signal.h"

class SloMo {
public:
    static constexpr float SLOW_FACTOR = 10;
    /// Raised with the time scale after every switch.
    static inline engine::Signal<float> timeFlowChanged;
    /// The slowed time scale last set.
    static inline float newTimeScale = 0;

    /// Normal speed becomes slow, slow becomes normal; any other time scale is left alone.
    static void toggleSlowMotion();
};
