/*
 * Adds the stamp to the common label animations: an animated slam sets a flag, and once the label
 * is ready the hook slams the stamp in. Hiding or disabling the label takes the stamp away too.
 */
#include "ui/results/ResultBestLabel.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"

#include <string>

using namespace engine;

void ResultBestLabel::setHighScore(const std::string& _highScore) {
    if (scoreLabel) scoreLabel->setText(_highScore);
}

void ResultBestLabel::onScoresUpdate() {
    if (scoreLabel && scoreLabel->enabled())
        scoreLabel->setText(std::to_string(SaveManager::loadValueLong("HighScore")));
}

void ResultBestLabel::showSlamIn(ResultLabelDisplayOption _option) {
    Kelvane::dispatchEvent(PEventObject{PEvent::StartUpdatingScores});
    stampAnimate = _option == ResultLabelDisplayOption::Animate;
    IResultLabel::showSlamIn(_option);
}

void ResultBestLabel::showFadeIn(ResultLabelDisplayOption _option) {
    // A fade-in ends in the same hook, so a flag left from an earlier slam would bring the stamp
    // in here.
    stampAnimate = false;
    IResultLabel::showFadeIn(_option);
}

void ResultBestLabel::hide(ResultLabelDisplayOption _option) {
    if (stamp) stamp->hide();
    IResultLabel::hide(_option);
}

void ResultBestLabel::beforeReady() {
    if (stampAnimate && stamp) stamp->slamIn();
}

void ResultBestLabel::onDisable() {
    // After destruction the stamp and the label are no longer touched, should a disable still
    // arrive.
    if (isAlreadyDestroyed) return;
    if (stamp) stamp->hide();
    IResultLabel::onDisable();
}

void ResultBestLabel::describe(Fields& f) {
    IResultLabel::describe(f);
    f.add("scoreLabel", scoreLabel).add("stamp", stamp);
}
