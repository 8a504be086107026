/*
 * Routes game events to the ad manager and the coin-guy pop-up. Exiting the menu or entering level
 * selection cancels a pending retry and removes the pop-up, while the coin-guy event requests a
 * rewarded advert and then removes it. What the show call answers is not used here.
 */
#include "services/ads/AdModule.h"

#include "core/controller/Kelvane.h"
#include "services/ads/VarnoAdManager.h"
#include "toolkit/facade3d/T3D.h"

void AdModule::awake() {
    mayShowCoinGuy = false;
}

void AdModule::start() {
    // The flag is static, so clearing it outlasts this module.
    needToShowStartupAd = false;
}

void AdModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::ExitMenu:
        hideClippy();
        VarnoAdManager::abortIncomingAdDisplay();
        break;
    case PEvent::EnterLevelSelection:
        fanfareParameter = 0;
        VarnoAdManager::abortIncomingAdDisplay();
        hideClippy();
        break;
    case PEvent::FanfareParameter:
        // An event without an integer payload leaves the last value in place.
        if (const auto* value = thisEvent.payload<IntPEventObject>()) fanfareParameter = value->m_int;
        break;
    case PEvent::CompletedAchievement:
        mayShowCoinGuy = false;
        break;
    case PEvent::OpenCoinGuyAdvert:
        VarnoAdManager::show(AdPlacement::CoinGuy, AdDisplayResult::IncentivizedShown);
        hideClippy();
        break;
    default:
        break;
    }
}

void AdModule::hideClippy() {
    stopRoutines(); // pending delayed events go with them
    T3D::safeDestroy(clippyObject);
}

void AdModule::showPreRoll() {
    VarnoAdManager::show(AdPlacement::Preroll, AdDisplayResult::NormalShown);
}

void AdModule::rewardFromAdCallback() {
    Kelvane::dispatchEvent(CoinPEventObject(PEvent::CoinsReceived, RewardCoins, false));
    T3D::instantiate("CoinRain");
}
