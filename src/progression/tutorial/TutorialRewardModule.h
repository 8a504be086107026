/// One-time rewards on the main menu.
#pragma once

#include "core/modules/AbstractModule.h"

class TutorialRewardModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
