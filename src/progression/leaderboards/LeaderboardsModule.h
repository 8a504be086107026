/// The personal best on the main menu.
#pragma once

#include "core/modules/AbstractModule.h"

class LeaderboardsModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
