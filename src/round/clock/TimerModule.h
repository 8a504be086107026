/// The round clock.
#pragma once

#include "core/modules/AbstractModule.h"

class TimerModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
