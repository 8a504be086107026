/*
 * Fills the mission cards and the reward line from the current mission set and, while open, takes
 * over the back key and the touch input. Changes to the set arrive through two signals held from
 * awake to destruction, so a hidden view keeps its cards current too. Opening and closing mirror
 * each other: hide undoes what show switched and relies on the quit setting that show recorded.
 */
#include "ui/missions/MissionsView.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "engine/widgets/UILabel.h"
#include "progression/missions/MissionSet.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "ui/back/BackStack.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/menu/MainMenuView.h"
#include "ui/missions/MissionCard.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view TickSound = "ButtonPress";

} // namespace

void MissionsView::describe(engine::Fields& f) {
    f.add("missions", missions)
        .add("rewardDescriptionLabel", rewardDescriptionLabel)
        .add("rewardValueLabel", rewardValueLabel)
        .add("countLabel", countLabel)
        .add("gradientTopMultiplier", gradientTopMultiplier)
        .add("gradientBottomMultiplier", gradientBottomMultiplier)
        .add("colorMultiplier", colorMultiplier)
        .add("gradientTopCoins", gradientTopCoins)
        .add("gradientBottomCoins", gradientBottomCoins)
        .add("colorCoins", colorCoins);
    f.operation<&MissionsView::show>("show");
    f.operation<&MissionsView::hide>("hide");
    f.operation<&MissionsView::onBackButton>("UI_close");
}

void MissionsView::awake() {
    s_instance = this;
    // The place in the list becomes the card's slot, which its skip button later hands to the
    // mission set. Until then the index is -1. An empty entry still uses up its number.
    for (size_t i = 0; i < missions.size(); ++i)
        if (MissionCard* card = missions[i].get()) card->missionIndex = static_cast<int>(i);
    // Removing before adding keeps one subscription per signal if awake runs again; a second one
    // would play the completion sound twice.
    MissionSet::missionsUpdated.remove(this, &MissionsView::onMissionsUpdated);
    MissionSet::missionsUpdated.add(this, &MissionsView::onMissionsUpdated);
    MissionSet::missionCompleted.remove(this, &MissionsView::onMissionCompleted);
    MissionSet::missionCompleted.add(this, &MissionsView::onMissionCompleted);
    updateMissionStates();
}

void MissionsView::onDestroy() {
    MissionSet::missionsUpdated.remove(this, &MissionsView::onMissionsUpdated);
    MissionSet::missionCompleted.remove(this, &MissionsView::onMissionCompleted);
    // The view can be destroyed while open, without hide having run, so the back-key listener has
    // to go here as well.
    BackStack::onPressEvent.remove(this, &MissionsView::onBackButton);
    if (s_instance.get() == this) s_instance = {};
    // The flag is static and outlives the view. Left true, it would report an open panel after the
    // view is gone.
    s_isShown = false;
}

void MissionsView::show() {
    // The set is made while the game loads; a view opened before that finds it made here.
    MissionSet::initializeMissionSet();
    s_isShown = true;
    // Remembered so that hide turns quitting back on only if it was on before; if something else
    // had already disabled it, it stays disabled.
    wasQuittingEnabledWhenShown = QuitConfirmation::isQuitEnabled();
    if (wasQuittingEnabledWhenShown) QuitConfirmation::disableQuittingWithBackButton();
    BackStack::onPressEvent.remove(this, &MissionsView::onBackButton);
    BackStack::onPressEvent.add(this, &MissionsView::onBackButton);
    Kelvane::updateTouches = false;
    ScreenDimmer::hide();
    // Filled before the object is activated, so the panel does not come up with old texts.
    updateMissionStates();
    object().setActive(true);
}

void MissionsView::hide() {
    BackStack::onPressEvent.remove(this, &MissionsView::onBackButton);
    s_isShown = false;
    ScreenDimmer::show();
    object().setActive(false);
    Kelvane::updateTouches = true;
    if (wasQuittingEnabledWhenShown) QuitConfirmation::enableQuittingWithBackButton();
}

void MissionsView::onBackButton() {
    // Without the main menu (opened from the pause view) the pause view's own back key closes it.
    if (MainMenuView* menu = MainMenuView::instance()) menu->missionButtonPressed();
}

void MissionsView::updateMissionStates() {
    const auto states = MissionSet::getMissionStates();
    const auto texts = MissionSet::getMissionTextLong();
    // Bounded by the shorter list: with 3 cards and 2 states the body sees slot 1, then 0, and the
    // third card is left alone. Testing before the decrement ends the loop at 0 although size_t
    // cannot go negative. The texts are read by the same slot, so they need an entry for each
    // state visited.
    for (size_t i = std::min(missions.size(), states.size()); i-- > 0;) {
        MissionCard* card = missions[i].get();
        if (!card) continue;
        // A state of 1 or more counts as done.
        if (states[i] < 1)
            card->setAsIncomplete();
        else
            card->setAsComplete();
        card->setDescriptionText(texts[i]);
    }
    updateLabel();
}

void MissionsView::setMissionState(int _missionIndex, bool _isCompleted) {
    // A slot that has no card is ignored, so a signal may name more missions than the view shows.
    if (_missionIndex < 0 || static_cast<size_t>(_missionIndex) >= missions.size()) return;
    MissionCard* card = missions[static_cast<size_t>(_missionIndex)].get();
    if (!card) return;
    if (_isCompleted)
        card->setAsComplete();
    else
        card->setAsIncomplete();
}

void MissionsView::updateLabel() {
    const int set = DataKeys::getCurrentMissionSet();
    if (auto* label = countLabel.get()) label->setText(fmt::format("{}{}", count_text, set));
    engine::UILabel* value = rewardValueLabel.get();
    // Set 29 still promises a multiplier, set 30 is the first to promise coins. Text, colour and
    // gradient are all set in both branches, because the same label serves both rewards and would
    // otherwise keep the other one's look.
    const bool coins = set >= FirstCoinSet;
    if (auto* label = rewardDescriptionLabel.get()) label->setText(coins ? "COINS:" : "SCORE MULTIPLIER:");
    if (!value) return;
    if (coins) {
        value->setText(fmt::format("${}", MissionSet::COIN_REWARD));
        value->setColor(colorCoins);
        value->setGradient(true, gradientTopCoins, gradientBottomCoins);
    } else {
        // Shows the multiplier the player will have after completing the set, one above the
        // present one: at 4 the label reads X5.
        value->setText(fmt::format("X{}", RankScoreMultiplier::multiplier() + 1));
        value->setColor(colorMultiplier);
        value->setGradient(true, gradientTopMultiplier, gradientBottomMultiplier);
    }
}

void MissionsView::onMissionsUpdated() {
    updateMissionStates();
}

// Repaints just the finished card; the reward line and the other cards wait for the update signal
// or the next opening.
void MissionsView::onMissionCompleted(int _slot) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(TickSound)});
    setMissionState(_slot, true);
}
