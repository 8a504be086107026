/*
 * Turns the player's movement and attack events into a sprint factor on PlayerSpeed. The start of
 * movement launches freeRunning, which waits and then hands over to a tween; stopRun undoes either
 * stage. isSpeedingUp spans the delay, the ramp and the full run, so both startSpeedingUp and
 * stopRun test it first.
 */
#include "round/player/PlayerSprint.h"

#include "engine/tween/Tween.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"
#include "round/player/PlayerSpeed.h"

namespace {
constexpr const char* SprintTweenName = "speed";
}

void PlayerSprint::awake() {
    m_character = getComponent<PlayerCharacter>();
    m_movement = getComponent<PlayerMovement>();
    m_speedController = getComponent<PlayerSpeed>();
    if (PlayerCharacter* c = m_character.get()) {
        c->attackEvent.remove(this, &PlayerSprint::stopRun);
        c->attackEvent.add(this, &PlayerSprint::stopRun);
    }
    if (PlayerMovement* m = m_movement.get()) {
        m->startMovingEvent.remove(this, &PlayerSprint::startSpeedingUp);
        m->startMovingEvent.add(this, &PlayerSprint::startSpeedingUp);
        m->stopMovingEvent.remove(this, &PlayerSprint::stopRun);
        m->stopMovingEvent.add(this, &PlayerSprint::stopRun);
    }
}

void PlayerSprint::onDestroy() {
    if (PlayerCharacter* c = m_character.get()) c->attackEvent.remove(this, &PlayerSprint::stopRun);
    if (PlayerMovement* m = m_movement.get()) {
        m->startMovingEvent.remove(this, &PlayerSprint::startSpeedingUp);
        m->stopMovingEvent.remove(this, &PlayerSprint::stopRun);
    }
    m_character.reset();
    m_movement.reset();
    m_speedController.reset();
}

void PlayerSprint::startSpeedingUp() {
    if (!isSpeedingUp) startRoutine(freeRunning(InitialDelaySeconds, MaximumSprint, RampSeconds));
    isSpeedingUp = true;
}

engine::Routine PlayerSprint::freeRunning(float _initialDelay, float _maximum, float _increaseDuringTime) {
    co_await engine::seconds(_initialDelay);
    // The tween outlives this routine, so stopRun has to stop both. At normal time scale the
    // factor leaves 1 after 0.75 s and reaches 1.8 after about 1.75 s.
    engine::Tween::value(object(), 1.0f, _maximum, _increaseDuringTime, [this](float v) { updateSpeed(v); },
                         {.name = SprintTweenName, .ignoreTimeScale = true})
        .onComplete([this, _maximum] { setFinalSpeed(_maximum); });
}

void PlayerSprint::updateSpeed(float _newSpeed) {
    if (PlayerSpeed* s = m_speedController.get()) s->setSprintingModifier(_newSpeed);
}

void PlayerSprint::setFinalSpeed(float _finalSpeedMultiplier) {
    updateSpeed(_finalSpeedMultiplier);
    engine::Tween::stop(SprintTweenName);
}

void PlayerSprint::stopRun() {
    if (!isSpeedingUp) return;
    isSpeedingUp = false;
    // Cancels a delay still pending, which would otherwise start a ramp after the stop. The tween
    // must also go before the factor returns to 1, or its next update would overwrite it.
    stopRoutines();
    engine::Tween::stop(SprintTweenName);
    updateSpeed(1);
}
