/*
 * Polls the particle system cached at start; without one the reference stays null and the object
 * is left on.
 */
#include "core/lifetime/DisableAfterParticleSystemComplete.h"

#include "engine/particles/ParticleSystem.h"

void DisableAfterParticleSystemComplete::start() {
    m_particles = getComponent<engine::ParticleSystem>();
}

void DisableAfterParticleSystemComplete::update() {
    const engine::ParticleSystem* particles = m_particles.get();
    if (particles && !particles->isAlive(true)) object().setActive(false);
}
