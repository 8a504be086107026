#include "ui/menu/MainMenuView.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/scene/World.h"
#include "ui/menu/MenuRoot.h"
#include "ui/menu/VersionUI.h"
#include "ui/results/ResultBestLabel.h"
#include "ui/results/ResultDoubleLabel.h"

namespace {

constexpr const char* MenuCanvasName = "MenuCanvas";
constexpr const char* PollOperation = "checkEarnCoinsAvailability";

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
}

void MainMenuView::onDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

void MainMenuView::ShowView() {
    object().setActive(true);
    if (ResultDoubleLabel* results = resultLabel.get()) results->show();
    setActive(QualityButton, true);
    startCheckingEarnCoinsAvailability();
    VersionUI::show();
}

void MainMenuView::HideView(bool hideAtStart) {
    (void)hideAtStart;
    if (ResultDoubleLabel* results = resultLabel.get()) results->hide();
    object().setActive(false);
    setActive(QualityButton, false);
    VersionUI::hide();
    if (ResultBestLabel* best = hiScoreLabel.get()) best->hide(ResultLabelDisplayOption::Animate);
    setActive(coinGiftButton, false);
    if (MenuRoot* root = MenuRoot::instanceObject()) root->HideAll();
}

void MainMenuView::missionButtonPressed() {
    const bool wasShown = MenuRoot::isMissionsViewShown();
    MenuRoot* root = MenuRoot::instanceObject();
    if (!root) return;
    root->HideAll();
    if (!wasShown) root->ShowMissions();
}

void MainMenuView::dailyWordButtonPressed() {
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
    cancelInvoke(PollOperation);
    invokeRepeating(PollOperation, PollDelay, PollInterval);
}

void MainMenuView::stopCheckingEarnCoinsAvailability() {
    cancelInvoke(PollOperation);
}

void MainMenuView::checkEarnCoinsAvailability() {
    // The poll stops itself once the menu is left. The game has no advert source, so no coin
    // gift is ever ready and its button stays hidden.
    const Kelvane* controller = Kelvane::instance();
    if (!controller || controller->state() != KelvaneState::Menu) stopCheckingEarnCoinsAvailability();
}

void MainMenuView::describe(engine::Fields& f) {
    f.add("hiScoreLabel", hiScoreLabel).add("resultLabel", resultLabel);
    f.add("QualityButton", QualityButton).add("coinGiftButton", coinGiftButton);
    f.operation<&MainMenuView::missionButtonPressed>("missionButtonPressed");
    f.operation<&MainMenuView::dailyWordButtonPressed>("dailyWordButtonPressed");
    f.operation<&MainMenuView::UI_playButtonPressed>("UI_playButtonPressed");
    f.operation<&MainMenuView::checkEarnCoinsAvailability>(PollOperation);
}
