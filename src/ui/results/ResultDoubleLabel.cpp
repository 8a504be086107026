/*
 * Alternates two labels in one spot by passing them between two references, shownLabel and
 * hiddenLabel. show() loads the saved values and sets a timer for the first swap. From then on the
 * completed-showing event of the label on view calls rotateLabels, which swaps the references and
 * brings the other label in. hide() and onDestroy() break that chain.
 */
#include "ui/results/ResultDoubleLabel.h"

#include "core/persistence/SaveManager.h"
#include "core/timing/Timer.h"
#include "ui/results/ResultCoinLabel.h"
#include "ui/results/ResultScoreLabel.h"

using namespace engine;

void ResultDoubleLabel::show() {
    if (displayMode == ResultLabelOption::DEFAULT) displayMode = ResultLabelOption::ScoreThenCoinsNoRoll;
    if (scoreLabel) scoreLabel->setScore(SaveManager::loadValueLong("LastScore"));
    if (coinLabel) coinLabel->setCoins(SaveManager::loadValueInt("LastCoins"));
    // shownLabel is the label the first rotation puts away, so each branch names the opposite of
    // what comes first: in the slam mode the coins wait in hiddenLabel and enter first, in the
    // other modes the score does.
    if (displayMode == ResultLabelOption::CoinsThenScoreSlamBothRollScore) {
        slamsRemaining = 2;
        shownLabel = scoreLabel;
        hiddenLabel = coinLabel;
    } else {
        shownLabel = coinLabel;
        hiddenLabel = scoreLabel;
    }
    if (!rotationTimer) rotationTimer = Timer::create();
    Ref<ResultDoubleLabel> self(this);
    rotationTimer->setTimer(
        FirstSwapSeconds,
        [self] {
            if (self) self->rotateLabels();
        },
        false);
}

void ResultDoubleLabel::rotateLabels() {
    // Only the incoming label may trigger the next turn, so the outgoing one is detached before it
    // hides.
    if (shownLabel) shownLabel->removeHasCompletedShowingEvent(this, &ResultDoubleLabel::rotateLabels);
    Ref<IResultLabel> next = hiddenLabel;
    if (shownLabel) shownLabel->hide(ResultLabelDisplayOption::Animate);
    hiddenLabel = shownLabel;
    shownLabel = next;
    if (!shownLabel) return;
    // Removing before adding keeps the handler from being registered twice on the same label.
    shownLabel->removeHasCompletedShowingEvent(this, &ResultDoubleLabel::rotateLabels);
    shownLabel->addHasCompletedShowingEvent(this, &ResultDoubleLabel::rotateLabels);
    // The count runs 2, 1, 0: the coins slam, the score slams, and from the third turn on the
    // labels fade.
    if (displayMode == ResultLabelOption::CoinsThenScoreSlamBothRollScore && slamsRemaining > 0) {
        --slamsRemaining;
        shownLabel->showSlamIn(ResultLabelDisplayOption::Animate);
    } else {
        shownLabel->showFadeIn(ResultLabelDisplayOption::Animate);
    }
}

void ResultDoubleLabel::hide() {
    displayMode = ResultLabelOption::ScoreThenCoinsNoRoll;
    slamsRemaining = 0;
    if (rotationTimer) rotationTimer->resetClear();
    stopRotation();
    if (hiddenLabel) hiddenLabel->hide(ResultLabelDisplayOption::Animate);
    if (shownLabel) shownLabel->hide(ResultLabelDisplayOption::Animate);
    // Cleared only after both hides have used them; a rotateLabels call after this finds no label
    // and returns.
    hiddenLabel = {};
    shownLabel = {};
}

void ResultDoubleLabel::stopRotation() {
    if (scoreLabel) scoreLabel->removeHasCompletedShowingEvent(this, &ResultDoubleLabel::rotateLabels);
    if (coinLabel) coinLabel->removeHasCompletedShowingEvent(this, &ResultDoubleLabel::rotateLabels);
    if (rotationTimer) rotationTimer->resetClear();
}

void ResultDoubleLabel::awake() {
    s_instance = Ref<ResultDoubleLabel>(this);
    // The spot starts empty. The first turn fades the coins out, and a fade-out of a label that
    // never was hidden would flash it at full strength as the menu first opens.
    if (ResultScoreLabel* score = scoreLabel.get()) score->hide(ResultLabelDisplayOption::Immediate);
    if (ResultCoinLabel* coins = coinLabel.get()) coins->hide(ResultLabelDisplayOption::Immediate);
}

void ResultDoubleLabel::onDestroy() {
    stopRotation();
    if (rotationTimer) rotationTimer->destroy();
    // A later awake may have put another instance here, so only the current holder clears it.
    if (s_instance.get() == this) s_instance = {};
}

void ResultDoubleLabel::describe(Fields& f) {
    f.add("scoreLabel", scoreLabel).add("coinLabel", coinLabel);
}
