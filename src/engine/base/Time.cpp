/*
 * Advances one shared clock state from the frame lengths handed in, treating negative ones as
 * zero.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    ++s.frameCount;
    s.unscaledDeltaTime = std::min(realSeconds, s.maximumDeltaTime);
    s.unscaledTime += s.unscaledDeltaTime;
    // Scaled before clamping: 0.2 s at scale 3 is 0.6 s, cut to the default 0.3333333 s.
    s.deltaTime = std::min(realSeconds * s.timeScale, s.maximumDeltaTime);
    s.time += s.deltaTime;
}

void Time::beginFixedStep() {
    s.inFixedStep = true;
    s.fixedTime += s.fixedDeltaTime;
}

void Time::reset() {
    s = detail::TimeState{};
}

} // namespace engine
