/// The last round's score on the main menu: slammed in at "0" and rolled up to the score in about
/// twenty steps (telling the avatar and the fanfare when the count starts and ends), or faded in
/// whole.
#pragma once

#include "toolkit/rollers/ValueRoller.h"
#include "ui/results/IResultLabel.h"

#include <cstdint>

class ResultScoreLabel : public IResultLabel {
public:
    static constexpr int64_t RollSteps = 20;

    /// Writes the score and presets the roll from 0 to it.
    void setScore(int64_t _score);
    int64_t getScore() const { return score; }

    void showSlamIn(ResultLabelDisplayOption _option) override;

    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<ValueRollerLong> roller;
    engine::vec3 originalScale{1};

    void describe(engine::Fields& f) override;

protected:
    engine::UILabel* widget() const override { return scoreLabel.get(); }
    engine::vec3 baseScale() const override { return originalScale; }

private:
    void writeScore(int64_t value);
    void rollDone(int64_t value);
    void startRoll();

    int64_t score = 0;
};
