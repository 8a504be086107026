/*
 * Moves one particle system of the scene to a given pose and bursts it there; awake looks the
 * system up when the template has not set it.
 */
#include "world/particles/StaticParticleEffect.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"

void StaticParticleEffect::describe(engine::Fields& f) {
    f.add("minParticleSpawnCount", minParticleSpawnCount)
        .add("maxParticleSpawnCount", maxParticleSpawnCount)
        .add("m_system", m_system);
}

void StaticParticleEffect::awake() {
    if (!m_system) m_system = getComponent<engine::ParticleSystem>();
}

void StaticParticleEffect::emit(engine::vec3 position, engine::quat rotation) {
    if (!object().activeSelf()) object().setActive(true);
    transform().setPose(position, rotation);
    // With the defaults 0 and 1 the draw is from 1 up to but not including 2, so one particle.
    if (engine::ParticleSystem* system = m_system.get())
        system->emit(engine::Random::range(minParticleSpawnCount + 1, maxParticleSpawnCount + 1));
}

void StaticParticleEffect::emit() {
    emit(transform().position(), transform().rotation());
}
