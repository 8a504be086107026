#include "round/game/SloMo.h"

#include "engine/base/Time.h"

void SloMo::toggleSlowMotion() {
    using engine::Time;
    if (Time::timeScale() == 1) {
        newTimeScale = 1 / SLOW_FACTOR;
        Time::setTimeScale(newTimeScale);
        // The steps shrink with the time, so bodies move as smoothly as at full speed.
        Time::setFixedDeltaTime(Time::fixedDeltaTime() / SLOW_FACTOR);
        Time::setMaximumDeltaTime(Time::maximumDeltaTime() / SLOW_FACTOR);
    } else if (Time::timeScale() == newTimeScale) {
        Time::setTimeScale(1);
        Time::setFixedDeltaTime(Time::fixedDeltaTime() * SLOW_FACTOR);
        Time::setMaximumDeltaTime(Time::maximumDeltaTime() * SLOW_FACTOR);
    }
    timeFlowChanged.raise(Time::timeScale());
}
