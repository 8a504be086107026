/*
 * Slams the score in at 0 and counts it up through a chain of callbacks. showSlamIn arms a timer
 * for startRoll, the roller hands each value to writeScore and its end to rollDone, and rollDone
 * arms the wait that leads to ready. setScore has to come first, because it presets the roller.
 */
#include "ui/results/ResultScoreLabel.h"

#include "core/controller/Kelvane.h"
#include "engine/widgets/UILabel.h"

#include <algorithm>
#include <string>

using namespace engine;

void ResultScoreLabel::writeScore(int64_t value) {
    if (scoreLabel) scoreLabel->setText(std::to_string(value));
}

void ResultScoreLabel::setScore(int64_t _score) {
    score = _score;
    writeScore(score);
    if (!roller) return;
    // Integer division with a floor of 1, so small scores still advance: 1000 rolls in steps of
    // 50, 7 in steps of 1.
    const int64_t step = std::max<int64_t>(score / RollSteps, 1);
    Ref<ResultScoreLabel> self(this);
    roller->presetRoll(
        0, score, step,
        [self](int64_t value) {
            if (self) self->writeScore(value);
        },
        [self](int64_t value) {
            if (self) self->rollDone(value);
        });
}

void ResultScoreLabel::showSlamIn(ResultLabelDisplayOption _option) {
    Kelvane::dispatchEvent(PEventObject{PEvent::StartUpdatingScores});
    if (_option == ResultLabelDisplayOption::Immediate) {
        showNow();
        return;
    }
    writeScore(0);
    slamWidget();
    armFadeTimer(SlamSeconds, static_cast<void (IResultLabel::*)()>(&ResultScoreLabel::startRoll));
}

void ResultScoreLabel::startRoll() {
    if (roller) {
        roller->startRoll();
        return;
    }
    rollDone(score); // no roller in the scene: the count is over at once
}

void ResultScoreLabel::rollDone(int64_t) {
    // Writes the stored score, not the value reported by the roller, so the final text is exact.
    writeScore(score);
    Kelvane::dispatchEvent(PEventObject{PEvent::StopUpdatingScores});
    armFadeTimer(showDuration, &ResultScoreLabel::ready);
}

void ResultScoreLabel::describe(Fields& f) {
    IResultLabel::describe(f);
    f.add("scoreLabel", scoreLabel).add("roller", roller).add("originalScale", originalScale);
}
