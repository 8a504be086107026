/*
 * Gives a one-time coin bonus for a Facebook login. handleEvent() ignores other events and logins
 * already rewarded, shows a message and stores the flag; the message's callback then dispatches
 * the coins and starts the effect.
 */
#include "services/social/FacebookRewardModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/banners/InGameMessage.h"

#include <string>

void FacebookRewardModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event != PEvent::LoggedinToFacebook) return;
    if (SaveManager::loadValueBool(DataKeys::LOGIN_REWARD_RECEIVED)) return;
    // The message may outlive this module, so its callback looks the module up again and does
    // nothing if it has gone.
    engine::Ref<FacebookRewardModule> self(this);
    InGameMessage::ShowMessage("Facebook login \n$" + std::to_string(rewardAmount) + " BONUS", std::nullopt,
                               false, [self] {
                                   if (FacebookRewardModule* module = self.get()) module->rewardCallback();
                               });
    // Stored at once, so a second login before the banner shows gives nothing.
    SaveManager::saveValue(DataKeys::LOGIN_REWARD_RECEIVED, true);
}

void FacebookRewardModule::rewardCallback() {
    Kelvane::dispatchEvent(CoinPEventObject(PEvent::CoinsReceived, rewardAmount, false));
    T3D::instantiate("CoinRain"); // where the effect's template stands
}
