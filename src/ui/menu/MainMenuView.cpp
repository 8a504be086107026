/*
 * Shows and hides the main menu, answers its buttons and runs the poll behind the coin-gift
 * button. ShowView starts the poll; each call of checkEarnCoinsAvailability either reveals the
 * button and ends the poll, or requests an advert and leaves the next try to the timer. The coin
 * gift's opened and closed events stop and restart it. Those events belong to the class CoinGift
 * and not to one gift, so onDestroy has to undo the subscriptions made in awake.
 */
#include "ui/menu/MainMenuView.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIRoot.h"
#include "progression/gift/CoinGift.h"
#include "services/ads/VarnoAdManager.h"
#include "ui/menu/MenuRoot.h"
#include "ui/menu/VersionUI.h"
#include "ui/results/ResultBestLabel.h"
#include "ui/results/ResultDoubleLabel.h"

namespace {

constexpr const char* MenuCanvasName = "MenuCanvas";
/// Below the menu canvas: where the coin-gift view goes.
constexpr const char* CoinGiftParentPath = "Anchor_Center";
// The poll is started and cancelled by this name, and describe registers the method under the same
// constant, so the two cannot drift apart.
constexpr const char* PollOperation = "checkEarnCoinsAvailability";

// A reference that is unset or whose object is gone is passed over.
void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}

} // namespace

engine::Transform* MainMenuView::getAvatarParentTransform() {
    engine::Object* canvas = engine::World::current().find(MenuCanvasName);
    engine::Object* point = canvas ? canvas->find(AvatarSpawnPath) : nullptr;
    return point ? &point->transform() : nullptr;
}

void MainMenuView::awake() {
    s_instance = this;
    HideView(false);
    // While the coin gift is open nothing need be asked; once it closes, the asking goes on.
    CoinGift::viewOpenedEvent.remove(this, &MainMenuView::stopCheckingEarnCoinsAvailability);
    // Removed first and then added, so that a repeated awake leaves one subscription and not two.
    CoinGift::viewOpenedEvent.add(this, &MainMenuView::stopCheckingEarnCoinsAvailability);
    CoinGift::viewClosedEvent.remove(this, &MainMenuView::startCheckingEarnCoinsAvailability);
    CoinGift::viewClosedEvent.add(this, &MainMenuView::startCheckingEarnCoinsAvailability);
}

void MainMenuView::onDestroy() {
    CoinGift::viewOpenedEvent.remove(this, &MainMenuView::stopCheckingEarnCoinsAvailability);
    CoinGift::viewClosedEvent.remove(this, &MainMenuView::startCheckingEarnCoinsAvailability);
    // Cleared only while it still points here, so a view that has since taken over stays
    // registered.
    if (s_instance.get() == this) s_instance = nullptr;
}

void MainMenuView::ShowView() {
    object().setActive(true);
    if (ResultDoubleLabel* results = resultLabel.get()) results->show();
    setActive(QualityButton, true);
    // The coin-gift button is not shown here; the first poll, 0.5 s from now, is the earliest that
    // can reveal it.
    startCheckingEarnCoinsAvailability();
    VersionUI::show();
}

// Leaves the poll running: checkEarnCoinsAvailability ends it on its next call outside the Menu
// state.
void MainMenuView::HideView(bool hideAtStart) {
    (void)hideAtStart;
    if (ResultDoubleLabel* results = resultLabel.get()) results->hide();
    object().setActive(false);
    setActive(QualityButton, false);
    VersionUI::hide();
    // ShowView does not bring this label back; showPersonalBest or slamInPersonalBest has to.
    if (ResultBestLabel* best = hiScoreLabel.get()) best->hide(ResultLabelDisplayOption::Animate);
    setActive(coinGiftButton, false);
    if (MenuRoot* root = MenuRoot::instanceObject()) root->HideAll();
}

void MainMenuView::missionButtonPressed() {
    // Read before HideAll, which would make the answer false every time and so reopen the panel
    // just closed. With the missions open, a press only closes them; with the daily word open, it
    // closes that and opens the missions.
    const bool wasShown = MenuRoot::isMissionsViewShown();
    MenuRoot* root = MenuRoot::instanceObject();
    if (!root) return;
    root->HideAll();
    if (!wasShown) root->ShowMissions();
}

void MainMenuView::dailyWordButtonPressed() {
    // The same order matters here as in missionButtonPressed.
    const bool wasShown = MenuRoot::isDailyWordViewShown();
    MenuRoot* root = MenuRoot::instanceObject();
    if (!root) return;
    root->HideAll();
    if (!wasShown) root->ShowDailyWord();
}

void MainMenuView::UI_playButtonPressed() {
    Kelvane* controller = Kelvane::instance();
    if (!controller) return;
    // A missing or negative count is no round played.
    const bool played = SaveManager::loadValueInt(DataKeys::ROUND_COUNT) > 0;
    controller->changeStateTo(played ? KelvaneState::Shop : KelvaneState::Game);
}

void MainMenuView::setPersonalBest(const std::string& _personalBestScore) {
    if (ResultBestLabel* best = hiScoreLabel.get()) best->setHighScore(_personalBestScore);
}

void MainMenuView::showPersonalBest() {
    if (ResultBestLabel* best = hiScoreLabel.get()) best->showFadeIn(ResultLabelDisplayOption::Animate);
}

void MainMenuView::slamInPersonalBest() {
    if (ResultBestLabel* best = hiScoreLabel.get()) best->showSlamIn(ResultLabelDisplayOption::Animate);
}

void MainMenuView::startCheckingEarnCoinsAvailability() {
    // ShowView and the gift's closed event can both lead here, so the old timer goes first. One
    // poll remains, and its 0.5 s delay begins again.
    cancelInvoke(PollOperation);
    invokeRepeating(PollOperation, PollDelay, PollInterval);
}

void MainMenuView::stopCheckingEarnCoinsAvailability() {
    cancelInvoke(PollOperation);
}

void MainMenuView::checkEarnCoinsAvailability() {
    // The poll stops itself once the menu is left. With advertising off no coin gift is ever
    // ready, so the poll asks once a second and the button stays hidden.
    const Kelvane* controller = Kelvane::instance();
    // This also ends a poll that the gift's closed event started after the menu had been left.
    if (!controller || controller->state() != KelvaneState::Menu) {
        stopCheckingEarnCoinsAvailability();
        return;
    }
    if (VarnoAdManager::hasAnyInterstitialsReady(AdPlacement::CoinGift)) {
        setActive(coinGiftButton, true);
        // The button now stays until it is pressed or the view is hidden; the advert is not asked
        // about again in between.
        stopCheckingEarnCoinsAvailability();
    } else {
        VarnoAdManager::cacheInterstitials(AdPlacement::CoinGift);
    }
}

void MainMenuView::UI_coinGiftButtonPressed() {
    // Hidden before the gift is made, so a second press cannot open a second one. The poll can
    // show it again after the gift has closed.
    setActive(coinGiftButton, false);
    CoinGift* gift = CoinGift::createPrefabInstance();
    if (!gift) return;
    engine::Object* canvas = engine::World::current().find(MenuCanvasName);
    engine::Object* parent = canvas ? canvas->find(CoinGiftParentPath) : nullptr;
    if (!parent) return;
    engine::Transform& view = gift->transform();
    view.setParent(&parent->transform(), false);
    // Scale and position are reset under the new parent, so the view sits on the anchor at its own
    // size whatever values the prefab carried.
    view.setLocalScale(engine::vec3(1));
    view.setLocalPosition(engine::vec3(0));
    // The whole view takes the canvas's layer; a canvas without a UIRoot leaves the layers as they
    // were.
    if (const engine::UIRoot* root = canvas->getComponent<engine::UIRoot>())
        gift->object().setLayerRecursively(root->layer());
}

void MainMenuView::describe(engine::Fields& f) {
    f.add("hiScoreLabel", hiScoreLabel).add("resultLabel", resultLabel);
    f.add("QualityButton", QualityButton).add("coinGiftButton", coinGiftButton);
    f.operation<&MainMenuView::missionButtonPressed>("missionButtonPressed");
    f.operation<&MainMenuView::dailyWordButtonPressed>("dailyWordButtonPressed");
    f.operation<&MainMenuView::UI_playButtonPressed>("UI_playButtonPressed");
    f.operation<&MainMenuView::UI_coinGiftButtonPressed>("UI_coinGiftButtonPressed");
    f.operation<&MainMenuView::checkEarnCoinsAvailability>(PollOperation);
}
