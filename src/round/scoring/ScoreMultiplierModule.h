/// The multiplier beside the score.
#pragma once

#include "core/modules/AbstractModule.h"

class ScoreMultiplierModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
