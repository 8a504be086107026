/// The result spot of the main menu: the last round's score and its coins take turns in one place
/// for as long as the menu is open. After a round (the fanfare's mode) the coins slam in first,
/// then the score slams in and rolls up; then the two swap by fading.
#pragma once

#include "engine/scene/Component.h"
#include "ui/results/IResultLabel.h"

class ResultScoreLabel;
class ResultCoinLabel;
class Timer;

class ResultDoubleLabel : public engine::Component {
public:
    static constexpr ResultLabelOption DEFAULT_DISPLAY = ResultLabelOption::ScoreThenCoinsNoRoll;
    static constexpr float FirstSwapSeconds = 1;

    static ResultDoubleLabel* instance() { return s_instance.get(); }
    /// The mode of the next `show`; the fanfare sets it, every `hide` puts it back.
    static inline ResultLabelOption displayMode = DEFAULT_DISPLAY;

    /// Starts the turns from the stored "LastScore" and "LastCoins".
    void show();
    /// Stops the turns and fades both labels out.
    void hide();
    void rotateLabels();
    /// Detaches the turns from both labels and disarms the timer. No scene calls it.
    void stopRotation();

    engine::Ref<ResultScoreLabel> scoreLabel;
    engine::Ref<ResultCoinLabel> coinLabel;

    IResultLabel* shown() const { return shownLabel.get(); }

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Ref<IResultLabel> shownLabel;
    engine::Ref<IResultLabel> hiddenLabel;
    engine::Ref<Timer> rotationTimer;
    int slamsRemaining = 0;

    static inline engine::Ref<ResultDoubleLabel> s_instance;
};
