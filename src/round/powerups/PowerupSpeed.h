/// The double-speed power-up: Rufus moves and swings 1.5 times as fast for 5 s (0.5 s more per
/// upgrade level). Another pickup while it runs gives the full length again; a time freeze holds
/// its clock; game over and leaving the round end it.
#pragma once

#include "core/persistence/Constants.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Timer;

class PowerupSpeed : public engine::Component {
public:
    static constexpr float BASE_DURATION = 5; // seconds
    // seconds per "PowSpeed" level, the same for every timed upgrade
    static constexpr float EXTRA_DURATION_PER_LEVEL = Constants::UPGRADE_EXTRA_DURATION_PER_LEVEL;

    static inline engine::Signal<> BonusSpeedStarted;
    static inline engine::Signal<> BonusSpeedEnded;
    static inline PowerupSpeed* instance = nullptr;
    static inline bool isEnabled = false;

    static void StartPowerUp();
    static float durationForLevel(int _level) {
        return static_cast<float>(_level) * EXTRA_DURATION_PER_LEVEL + BASE_DURATION;
    }

    void awake() override;
    void onDestroy() override;
    void runPowerUp();
    /// Ends a running double speed; nothing when none runs.
    void endBonusSpeed();
    /// Seconds left of a running double speed, 0 when none runs.
    float timeLeft() const;

private:
    void onGameEnded() { endBonusSpeed(); }
    void onTimeStop();
    void onTimeResume();

    engine::Ref<Timer> bonusSpeedTimer;
};
