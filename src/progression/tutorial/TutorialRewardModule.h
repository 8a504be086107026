/// Two one-time coin gifts handed out on entering the menu, each announced by a banner and paid
/// as its banner shows: 100 coins for the tutorial round, and a veteran bonus of 10000 coins for a
/// player whose progress is already at mission set 30 on the first menu visit.
#pragma once

#include "core/modules/AbstractModule.h"

class TutorialRewardModule : public AbstractModule {
public:
    static constexpr int rewardAmount = 100;
    static constexpr int VeteranBonus = 10000;
    static constexpr int VeteranMissionSet = 30;

    void handleEvent(const PEventObject& thisEvent) override;
    /// Pays the tutorial gift, with a coin rain.
    static void rewardCallback();
};
