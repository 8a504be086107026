/*
 * Turns menu events into calls on MainMenuView and QuitConfirmation; a view that does not exist
 * yet is skipped.
 */
#include "progression/avatar/AvatarDiscModule.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/menu/MainMenuView.h"

void AvatarDiscModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
    case PEvent::CloseRewardLottery:
        if (MainMenuView* view = MainMenuView::instance()) view->ShowView();
        // With a count of 0 the back key is left as it is; from 1 on it is enabled at each entry,
        // because ExitMenu disables it.
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) > 0)
            QuitConfirmation::enableQuittingWithBackButton();
        break;
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        QuitConfirmation::disableQuittingWithBackButton();
        if (MainMenuView* view = MainMenuView::instance()) view->HideView(false);
        expectingFanfare = false;
        stopRoutines();
        break;
    case PEvent::PrepareFanfare:
        expectingFanfare = true;
        break;
    default:
        break;
    }
}
