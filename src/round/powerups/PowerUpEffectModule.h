/// A short slow motion after every power-up pickup: time drops to a twentieth for 0.8 s of real
/// time and then speeds back up. Nothing registers this module; the game runs without it.
#pragma once

#include "core/modules/AbstractModule.h"

class PowerUpEffectModule : public AbstractModule {
public:
    static constexpr float targetTimeScale = 0.05f;
    static constexpr float slowDownLength = 0.8f;   // seconds of real time
    static constexpr float slowDownSpeedUpRate = 5; // time-scale units per second of real time

    void awake() override;
    void handleEvent(const PEventObject& thisEvent) override;
    void onGamePause();
    void onGameResume();
    void onExitGame();

private:
    engine::Routine slowDown();
    engine::Routine speedUp();
    void updateTimeScales(float _scale);

    float originalFixedDelta = 0;
    float currentTimeScale = 1;
};
