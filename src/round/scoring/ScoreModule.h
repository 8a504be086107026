/// The round's score and its results.
#pragma once

#include "core/modules/AbstractModule.h"

class ScoreModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
