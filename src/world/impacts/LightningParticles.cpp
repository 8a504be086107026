/*
 * Init makes the shared emitter, execute wakes it, moves it and emits, and update switches it off
 * once its system stops playing, so the next strike has to switch it on again.
 */
#include "world/impacts/LightningParticles.h"

#include "core/device/TheDevice.h"
#include "core/resources/ResourcesHelper.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"

void LightningParticles::awake() {
    m_system = getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = m_system.get())
        system->settings().maxParticles = TheDevice::performanceTier() == 1 ? lowqParticles : hiqParticles;
}

void LightningParticles::update() {
    const engine::ParticleSystem* system = m_system.get();
    if (!system || !system->isPlaying()) object().setActive(false);
}

void LightningParticles::Init() {
    // Clearing first keeps a second Init from leaving two emitters in the scene.
    Clear();
    s_emiter = ResourcesHelper::InstantiateGetComponent<LightningParticles>(TemplatePath);
}

void LightningParticles::Clear() {
    if (LightningParticles* emiter = s_emiter.get()) engine::destroy(&emiter->object());
    s_emiter.reset();
}

void LightningParticles::execute(engine::vec3 position, float lifetime) {
    LightningParticles* emiter = s_emiter.get();
    if (!emiter) return;
    // Activated before playing, since update will have switched the object off after the last
    // sparks.
    if (!emiter->object().activeSelf()) emiter->object().setActive(true);
    emiter->transform().setPosition(position);
    engine::ParticleSystem* system = emiter->m_system.get();
    if (!system) return;
    // Set before emit, so that the new sparks are born with this lifetime.
    system->settings().startLifetime = engine::FloatRange::constant(lifetime);
    system->play();
    system->emit(engine::Random::range(1, 3));
}
