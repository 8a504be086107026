/// The one-time reward for logging in to the social service: a banner announces 500 coins, paid
/// when it shows. Kept once per installation under "fbLoginOneTime".
#pragma once

#include "core/modules/AbstractModule.h"

class FacebookRewardModule : public AbstractModule {
public:
    static constexpr int rewardAmount = 500;

    void handleEvent(const PEventObject& thisEvent) override;
    void rewardCallback();
};
