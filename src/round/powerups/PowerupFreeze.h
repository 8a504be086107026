/// The time freeze power-up: the round clock stands still for 3 s (0.5 s more per upgrade
/// level) while its plane of frost covers the room. A second freeze while one runs starts it
/// over at full length. It ends at game over and when the round is left.
#pragma once

#include "core/persistence/Constants.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Timer;

class PowerupFreeze : public engine::Component {
public:
    static constexpr float BASE_DURATION = 3; // seconds
    // seconds per "PowFreeze" level, the same for every timed upgrade
    static constexpr float EXTRA_DURATION_PER_LEVEL = Constants::UPGRADE_EXTRA_DURATION_PER_LEVEL;

    /// Each time the freeze starts, also when started again while running.
    static inline engine::Signal<> FreezeTimeStarted;
    /// When it ends: its time ran out, the game ended or the round was left.
    static inline engine::Signal<> FreezeTimeEnded;
    static inline PowerupFreeze* instance = nullptr;
    static inline engine::Ref<engine::Object> freezePlane;

    /// Creates the freeze plane "PowerUps/FreezePlane" once.
    static void InitPlane();
    /// Runs the freeze on the game's instance; nothing without one.
    static void StartPowerUp();
    static bool isTimeFreezed() { return instance && instance->isEnabled; }
    static float durationForLevel(int _level) {
        return static_cast<float>(_level) * EXTRA_DURATION_PER_LEVEL + BASE_DURATION;
    }

    void awake() override;
    void onDestroy() override;
    void runPowerUp();
    /// Ends a running freeze; nothing when none runs.
    void endFreezeTime();

private:
    void onGameEnded() { endFreezeTime(); }

    engine::Ref<Timer> bonustimeTimer;
    bool isEnabled = false;
};
