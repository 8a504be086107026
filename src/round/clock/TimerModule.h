/// The round clock: the countdown, the sixty seconds, the last ticks and "TIME IS UP".
#pragma once

#include "core/modules/AbstractModule.h"

class TimerModule : public AbstractModule {
public:
    /// The clock's whole seconds left, rounded up; written when the shown second drops.
    static inline int timeLeft = 0;
};
