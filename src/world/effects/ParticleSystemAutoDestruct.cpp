/*
 * Checks its particle system every update and destroys the chosen object once nothing is alive;
 * without a system that happens at the first update.
 */
#include "world/effects/ParticleSystemAutoDestruct.h"

#include "engine/particles/ParticleSystem.h"

void ParticleSystemAutoDestruct::awake() {
    if (!destroyObjectOverride) destroyObjectOverride = &object();
    particles = getComponent<engine::ParticleSystem>();
}

void ParticleSystemAutoDestruct::update() {
    const engine::ParticleSystem* system = particles.get();
    if (system && system->isAlive(true)) return;
    engine::destroy(destroyObjectOverride.get());
}
