/// Ties the ad manager to the game's flow: opening the coin-guy advert asks for a rewarded
/// advert, and leaving the menu calls off a pending one. Advertising is off, so every request
/// answers Fail and nothing shows.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/scene/Ref.h"

class AdModule : public AbstractModule {
public:
    static constexpr int RewardCoins = 25;

    static inline bool needToShowStartupAd = true;
    static inline bool mayShowPreroll = false;
    bool mayShowCoinGuy = false;
    /// The coin-guy pop-up, when one is up; nothing in the game makes one yet.
    engine::Ref<engine::Object> clippyObject;
    int fanfareParameter = 0;

    void awake() override;
    void start() override;
    void handleEvent(const PEventObject& thisEvent) override;

    void hideClippy();
    void showPreRoll();
    void rewardFromAdCallback();
};
