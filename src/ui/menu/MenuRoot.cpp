#include "ui/menu/MenuRoot.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Camera.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "ui/back/MenuNavigationButton.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/buttons/MuteButton.h"
#include "ui/daily/DailyChallengeDialog.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuPanel.h"

MenuBackButton* MenuRoot::getBackButtonCachedInstance() {
    MenuRoot* root = instanceObject();
    return root ? root->backButton.get() : nullptr;
}

MenuForwardButton* MenuRoot::getForwardButtonCachedInstance() {
    MenuRoot* root = instanceObject();
    return root ? root->forwardButton.get() : nullptr;
}

bool MenuRoot::isMissionsViewShown() {
    MenuRoot* root = instanceObject();
    MenuPanel* panel = root ? root->missionsView.get() : nullptr;
    return panel && panel->isShown();
}

bool MenuRoot::isDailyWordViewShown() {
    MenuRoot* root = instanceObject();
    MenuPanel* panel = root ? root->dailyWordView.get() : nullptr;
    return panel && panel->isShown();
}

void MenuRoot::awake() {
    s_instanceObject = this;
    engine::Object* top = object().parent() ? object().parent() : &object();
    s_menuCamera = top->getComponentInChildren<engine::Camera>(true);
    if (coinView) CoinView::setInstance(coinView.get());
    if (screenDimmer) ScreenDimmer::instance = screenDimmer;
    if (screenFlasher) ScreenFlasher::instance = screenFlasher;
    if (screenBorderFlasher) ScreenBorderFlasher::instance = screenBorderFlasher;
    if (auto* daily = dynamic_cast<DailyChallengeDialog*>(dailyWordView.get())) daily->initialize();
    Kelvane::eventDelivered.add(this, &MenuRoot::eventDelivered);
}

void MenuRoot::start() {
    HideAll();
}

void MenuRoot::onDestroy() {
    Kelvane::eventDelivered.remove(this, &MenuRoot::eventDelivered);
    if (MenuPanel* daily = dailyWordView.get()) engine::destroy(daily);
    Kelvane::updateTouches = true;
    if (engine::Object* canvas = object().parent()) engine::destroy(canvas);
    if (s_instanceObject.get() == this) {
        s_instanceObject = nullptr;
        s_menuCamera = nullptr;
    }
}

void MenuRoot::eventDelivered(const PEventObject& e) {
    // The main menu and the quit question come and go with the menu state. The menu avatar's
    // module does the same when it arrives; both calls are harmless twice over.
    if (e.m_event == PEvent::EnterMenu) {
        if (MainMenuView* view = MainMenuView::instance()) view->ShowView();
        if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) > 0)
            QuitConfirmation::enableQuittingWithBackButton();
    } else if (e.m_event == PEvent::ExitMenu) {
        if (MainMenuView* view = MainMenuView::instance()) view->HideView(false);
        QuitConfirmation::disableQuittingWithBackButton();
    }
}

void MenuRoot::HideAll() {
    if (isMissionsViewShown()) HideMissions();
    if (isDailyWordViewShown()) HideDailyWordView();
}

void MenuRoot::ShowMissions() {
    // In a round (from the pause menu) the balance stays out of the way.
    const Kelvane* controller = Kelvane::instance();
    if (!controller || controller->state() != KelvaneState::Game) CoinView::show();
    if (MenuPanel* panel = missionsView.get()) panel->show();
}

void MenuRoot::HideMissions() {
    CoinView::hide();
    if (MenuPanel* panel = missionsView.get()) panel->hide();
}

void MenuRoot::ShowDailyWord() {
    if (MenuPanel* panel = dailyWordView.get()) panel->show();
}

void MenuRoot::HideDailyWordView() {
    if (MenuPanel* panel = dailyWordView.get()) panel->hide();
}

void MenuRoot::describe(engine::Fields& f) {
    f.add("missionsView", missionsView)
        .add("coinView", coinView)
        .add("screenDimmer", screenDimmer)
        .add("screenFlasher", screenFlasher);
    f.add("screenBorderFlasher", screenBorderFlasher).add("labelColorActive", labelColorActive);
    f.add("labelColorDisabled", labelColorDisabled)
        .add("backButton", backButton)
        .add("forwardButton", forwardButton);
    f.add("RoompacksRoot", RoompacksRoot).add("dailyWordView", dailyWordView);
    f.add("muteButtonInstance", muteButtonInstance);
    f.operation<&MenuRoot::ShowMissions>("ShowMissions").operation<&MenuRoot::ShowDailyWord>("ShowDailyWord");
    f.operation<&MenuRoot::HideDailyWordView>("HideDailyWordView");
}
