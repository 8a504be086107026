/// The round clock: sets the round's length, shows the three countdown texts and starts the
/// round, counts the seconds down in real frame time (slow motion does not slow it), shows the
/// time in the top right corner, announces 10 s and the last five seconds, sleeps through a time
/// freeze, takes bonus time, and at zero ends the round with "TIME IS UP", the post-game events
/// and the change to the post-game state. It also delays the tutorial's first lesson.
#pragma once

#include "core/modules/AbstractModule.h"
#include "core/persistence/Constants.h"
#include "engine/scene/Ref.h"
#include "toolkit/strings/T2DString.h"

class TimerModule : public AbstractModule {
public:
    /// Seconds added to the round per level of the time upgrade.
    static constexpr int TIME_ADDITION_PER_LEVEL = 3;
    static constexpr int BaseRoundSeconds = 60;
    static constexpr int ExtraTimeBoostSeconds = Constants::BOOST_TIME_ADDITION;

    /// The clock's whole seconds left, rounded up; written when the shown second drops.
    static inline int timeLeft = 0;

    void handleEvent(const PEventObject& thisEvent) override;
    void update() override;

    /// The round's length in seconds: 60, 65 with the extra-time boost, plus the time upgrade.
    static int getLength();
    void addTime(float _addition);
    /// Replaces the time text; `_tweenTransition` makes the new one bounce.
    void showTimeText(bool _tweenTransition);
    /// One announcement in the middle of the screen: rises in, stays 1 s, rises out.
    void tweenText(std::string_view _text);

    // Read by tests and the drive tool's view of a round.
    float secondsLeft() const { return timer; }
    bool isPaused() const { return paused; }

private:
    engine::Routine countdown();
    engine::Routine gameOver();
    engine::Routine show(float _delay, bool _tweenTransition);
    engine::Routine hide();
    engine::Routine enterTutorial(int _tutorialNumber);
    engine::Routine timerSleep(float _time);

    bool paused = true;
    bool sleep = false;
    float timer = 0;
    int timerSeconds = 0;
    engine::Ref<T2DString> uiText;
    int endCounter = 5;
    bool ended = false;
    /// Between StartGame and the round's end or exit: only then may Resume restart the clock,
    /// so a resume during the tutorial or after leaving a paused round keeps it stopped.
    bool m_roundRunning = false;
    engine::RoutineHandle m_sleepRoutine;
    // Stopped when the round is left, so a countdown cut short never starts a round in the menu.
    engine::RoutineHandle m_countdownRoutine;
    engine::RoutineHandle m_showRoutine;
    // Stopped too: a round left in the moments after zero goes to the menu, not the results.
    engine::RoutineHandle m_gameOverRoutine;
};
