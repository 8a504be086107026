/*
 * Keeps the references to the menu's panels, buttons and screen effects, and opens and closes the
 * panels for callers that reach it through its static instance. On awake it publishes the menu
 * camera and the shared effects and readies the daily dialog; start then closes all panels.
 * HideAll is the common way back to a bare menu, which the main menu's buttons use before opening
 * a panel. The static questions answer null or false while there is no root.
 */
#include "ui/menu/MenuRoot.h"

#include "core/controller/Kelvane.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIRoot.h"
#include "progression/roompacks/RoomPackView.h"
#include "progression/shop/GearShopCanvas.h"
#include "toolkit/effects/ScreenBorderFlasher.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "toolkit/effects/ScreenFlasher.h"
#include "ui/back/MenuNavigationButton.h"
#include "ui/buttons/MuteButton.h"
#include "ui/daily/DailyChallengeDialog.h"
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
    // The canvas's own camera: the overlay canvas inside it has one of its own, which a search
    // through the children may meet first.
    engine::Object* top = object().parent() ? object().parent() : &object();
    const engine::UIRoot* canvas = top->getComponent<engine::UIRoot>();
    // The UIRoot's camera comes first, then one on the top object itself; with neither, the menu
    // camera is null.
    s_menuCamera = canvas && canvas->camera() ? canvas->camera() : top->getComponent<engine::Camera>();
    // Here and for the three effects below, an unset reference leaves the instance registered
    // earlier in place.
    if (coinView) CoinView::setInstance(coinView.get());
    if (screenDimmer) ScreenDimmer::instance = screenDimmer;
    if (screenFlasher) ScreenFlasher::instance = screenFlasher;
    if (screenBorderFlasher) ScreenBorderFlasher::instance = screenBorderFlasher;
    // The field holds any MenuPanel, but initialize belongs to DailyChallengeDialog; the cast
    // gives null for an empty field or another panel type, and the step is skipped.
    if (auto* daily = dynamic_cast<DailyChallengeDialog*>(dailyWordView.get())) daily->initialize();
}

void MenuRoot::start() {
    HideAll();
}

void MenuRoot::onDestroy() {
    if (MenuPanel* daily = dailyWordView.get()) engine::destroy(daily);
    // This switch is static and would outlive the menu if something had left it off.
    Kelvane::updateTouches = true;
    // The parent is destroyed, not just this object, so everything else on the canvas goes too.
    if (engine::Object* canvas = object().parent()) engine::destroy(canvas);
    // A newer root has already put its own camera in s_menuCamera, so both statics are cleared
    // only while this root is the current one.
    if (s_instanceObject.get() == this) {
        s_instanceObject = nullptr;
        s_menuCamera = nullptr;
    }
}

// The list belongs to the gear shop's canvas, not to this one; while it is null, showing and
// hiding it do nothing.
RoomPackView* MenuRoot::roompackController() {
    return GearShopCanvas::roomPackView();
}

void MenuRoot::ShowRoompacks() {
    if (RoomPackView* list = roompackController()) list->Show();
}

void MenuRoot::HideRoompacks() {
    if (RoomPackView* list = roompackController()) list->Hide();
}

void MenuRoot::HideAll() {
    // Asked first because HideMissions also hides the coin balance: called with the missions
    // closed, it would take away a balance put up by another screen.
    if (isMissionsViewShown()) HideMissions();
    if (isDailyWordViewShown()) HideDailyWordView();
    HideRoompacks();
}

void MenuRoot::ShowMissions() {
    // In a round (from the pause menu) the balance stays out of the way.
    const Kelvane* controller = Kelvane::instance();
    // Having no controller counts as not being in a round, so the balance shows.
    if (!controller || controller->state() != KelvaneState::Game) CoinView::show();
    if (MenuPanel* panel = missionsView.get()) panel->show();
}

void MenuRoot::HideMissions() {
    // Done in any state, even in a round, where ShowMissions did not show the balance.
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
    f.add("screenBorderFlasher", screenBorderFlasher)
        .add("backButton", backButton)
        .add("forwardButton", forwardButton);
    f.add("dailyWordView", dailyWordView);
    f.add("muteButtonInstance", muteButtonInstance);
    f.operation<&MenuRoot::ShowMissions>("ShowMissions").operation<&MenuRoot::ShowDailyWord>("ShowDailyWord");
    f.operation<&MenuRoot::HideDailyWordView>("HideDailyWordView");
}
