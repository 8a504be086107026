/// The one-time reward for logging in to the social service.
#pragma once

#include "core/modules/AbstractModule.h"

class FacebookRewardModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
