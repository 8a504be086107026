/// Star mode: Rufus big and strong for ten seconds while stars rain down. Another star while it
/// runs gives the full ten seconds again without growing him twice; a time freeze holds its
/// clock; game over and leaving the round end it.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Timer;

class StarMode : public engine::Component {
public:
    static constexpr float BASE_DURATION = 10; // seconds

    /// Star mode begins (not raised on a restart).
    static inline engine::Signal<> BonusSizeStarted;
    static inline engine::Signal<> BonusSizeEnded;
    static inline StarMode* instance = nullptr;
    static inline bool isEnabled = false;

    /// Runs star mode on the game's instance; nothing without one.
    static void StartPowerUp();

    void awake() override;
    void onDestroy() override;
    void runPowerUp();
    /// Ends a running star mode; nothing when none runs.
    void endBonusSize();
    float timeLeft() const;

private:
    void onTimeStop();
    void onTimeResume();
    void onGameEnded();

    engine::Ref<Timer> bonusSpeedTimer; // made on the first start, destroyed at the end
};
