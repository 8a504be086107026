/*
 * Replays particle systems that awake has collected from the object and its children. Activate
 * moves the object and restarts them at once, or goes through the routine delayedActivation, which
 * ends in the immediate Activate. Both round-end events lead to OnLevelEnd, which stops the
 * routines. ExploTransitionWakeUp adds a timed switch-off around the same replay.
 */
#include "world/effects/OneShotExplosion.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "round/game/GameModule.h"

void OneShotExplosion::awake() {
    for (auto* system : object().getComponentsInChildren<engine::ParticleSystem>())
        m_particleSystems.emplace_back(system);
    systemCount = static_cast<int>(m_particleSystems.size());
    GameModule::gameEnded.remove(this, &OneShotExplosion::OnLevelEnd);
    GameModule::gameEnded.add(this, &OneShotExplosion::OnLevelEnd);
    GameModule::exitGame.remove(this, &OneShotExplosion::OnLevelEnd);
    GameModule::exitGame.add(this, &OneShotExplosion::OnLevelEnd);
}

void OneShotExplosion::onDestroy() {
    GameModule::gameEnded.remove(this, &OneShotExplosion::OnLevelEnd);
    GameModule::exitGame.remove(this, &OneShotExplosion::OnLevelEnd);
}

// Drops delayed plays still counting down; particles already in the air are left alone.
void OneShotExplosion::OnLevelEnd() {
    stopRoutines();
}

void OneShotExplosion::Activate(engine::vec3 _position) {
    transform().setPosition(_position);
    for (auto& system : m_particleSystems)
        if (engine::ParticleSystem* s = system.get()) {
            // Stopping first lets a system that is still running start over, while the particles
            // it has already emitted stay.
            s->stop(engine::StopMode::KeepParticles, false);
            s->play(false);
        }
}

void OneShotExplosion::Activate(engine::vec3 _position, float _delay) {
    startRoutine(delayedActivation(_position, _delay));
}

engine::Routine OneShotExplosion::delayedActivation(engine::vec3 position, float delay) {
    for (;;) {
        // Paused frames leave the delay untouched. Otherwise, a delay of 0.05 with frames of 0.02
        // goes 0.03, 0.01, -0.01 and plays after three waits.
        if (GameModule::isGamePaused()) {
            co_await engine::nextFrame();
        } else if (delay > 0) {
            delay -= engine::Time::deltaTime();
            co_await engine::nextFrame();
        } else {
            // This call is virtual, so a derived class runs its own Activate here.
            Activate(position);
            co_return;
        }
    }
}

void ExploTransitionWakeUp::Activate(engine::vec3 _position) {
    object().setActive(true);
    // Ends the switch-off of an earlier activation, which would otherwise cut this one short.
    stopRoutines();
    startRoutine(switchOffLater());
    OneShotExplosion::Activate(_position);
}

engine::Routine ExploTransitionWakeUp::switchOffLater() {
    co_await engine::seconds(length);
    object().setActive(false);
}
