/// The screen dimmer and the border flashes around the round.
#pragma once

#include "core/modules/AbstractModule.h"

class BackgroundModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
