#include "round/powerups/PowerUpEffectModule.h"

#include "engine/base/Time.h"

void PowerUpEffectModule::awake() {
    originalFixedDelta = engine::Time::fixedDeltaTime();
}

void PowerUpEffectModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::ExitGame:
        onExitGame();
        break;
    case PEvent::Pause:
        onGamePause();
        break;
    case PEvent::Resume:
        onGameResume();
        break;
    case PEvent::ActivatePoweUp:
        if (const auto* on = thisEvent.payload<BoolPEventObject>(); on && on->m_bool) {
            stopRoutines();
            startRoutine(slowDown());
        }
        break;
    default:
        break;
    }
}

void PowerUpEffectModule::onGamePause() {
    stopRoutines();
    currentTimeScale = engine::Time::timeScale();
}

void PowerUpEffectModule::onGameResume() {
    engine::Time::setTimeScale(currentTimeScale);
    if (currentTimeScale < 1) startRoutine(speedUp());
}

void PowerUpEffectModule::onExitGame() {
    stopRoutines();
    updateTimeScales(1);
}

engine::Routine PowerUpEffectModule::slowDown() {
    updateTimeScales(targetTimeScale);
    float elapsed = 0;
    while (elapsed <= slowDownLength) {
        co_await engine::nextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    startRoutine(speedUp());
}

engine::Routine PowerUpEffectModule::speedUp() {
    float scale = engine::Time::timeScale();
    while (engine::Time::timeScale() <= 1) {
        scale += slowDownSpeedUpRate * engine::Time::unscaledDeltaTime();
        updateTimeScales(scale);
        co_await engine::nextFrame();
    }
    updateTimeScales(1);
}

void PowerUpEffectModule::updateTimeScales(float _scale) {
    engine::Time::setTimeScale(_scale);
    // The step is in game time: scaled with the time, so bodies keep stepping as often in real
    // time and move smoothly through the slow motion (a step divided by the scale would make
    // them jump twenty times further each step).
    engine::Time::setFixedDeltaTime(originalFixedDelta * _scale);
}
