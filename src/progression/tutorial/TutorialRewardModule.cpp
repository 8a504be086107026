/*
 * On each EnterMenu event, checks two saved flags and, where a gift is still owed, shows a banner
 * whose callback dispatches the coins; the tutorial check comes first because the veteran check
 * can return early.
 */
#include "progression/tutorial/TutorialRewardModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/banners/InGameMessage.h"

#include <string>

void TutorialRewardModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event != PEvent::EnterMenu) return;
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) > 0 &&
        !SaveManager::loadValueBool(DataKeys::TUTORIALS_COMPLETE_REWARDED)) {
        InGameMessage::ShowMessage("TUTORIAL COMPLETED\n$" + std::to_string(rewardAmount) + " BONUS",
                                   std::nullopt, false, &TutorialRewardModule::rewardCallback);
        // Set once the banner is requested, not when its callback pays, so entering the menu again
        // shows no second one.
        SaveManager::saveValue(DataKeys::TUTORIALS_COMPLETE_REWARDED, true);
    }
    if (SaveManager::loadValueBool(DataKeys::MISSION_BUG_APOLOGY_GIFTED)) return;
    if (DataKeys::getCurrentMissionSet() >= VeteranMissionSet) {
        InGameMessage::ShowMessage(
            "VETERAN BONUS " + std::to_string(VeteranBonus) + "$", std::nullopt, false, [] {
                Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, VeteranBonus, false});
            });
    }
    // Saved even when no bonus was due: a player at set 29 here gets nothing on reaching 30 later.
    SaveManager::saveValue(DataKeys::MISSION_BUG_APOLOGY_GIFTED, true);
}

void TutorialRewardModule::rewardCallback() {
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, rewardAmount, false});
    T3D::instantiate("CoinRain");
}
