/// Particle systems that sit in the scene and burst on demand anywhere, so smoke and shock waves
/// cost no new system during play. The effect library makes them; each kind registers the last
/// of its objects as the one that kind bursts.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class StaticParticleEffect : public engine::Component {
public:
    int minParticleSpawnCount = 0;
    int maxParticleSpawnCount = 1;
    engine::Ref<engine::ParticleSystem> m_system;

    void describe(engine::Fields& f) override;
    void awake() override;

    /// Moves there and emits between min + 1 and max particles, both included.
    void emit(engine::vec3 position, engine::quat rotation);
    void emit();
};

/// The burst of one kind, reachable without a reference: `Smoke2Emiter::emitParticle(...)`.
template <class T> class StaticParticleSingleton : public StaticParticleEffect {
public:
    /// The kind's last created object; empty until one exists, and again once it is gone (a
    /// weak handle, so a burst after the scene has ended finds nothing rather than a dead object).
    static inline engine::Ref<T> Instance;

    void awake() override {
        Instance = static_cast<T*>(this);
        StaticParticleEffect::awake();
    }
    /// Bursts the kind's object there; nothing when the scene has none.
    static void emitParticle(engine::vec3 _position, engine::quat _rotation) {
        if (T* instance = Instance.get()) instance->emit(_position, _rotation);
    }
};

// The kinds. The effect library bursts the first three; the others exist for content only.
class Smoke2Emiter : public StaticParticleSingleton<Smoke2Emiter> {};
class ExplosionDarkSmokes : public StaticParticleSingleton<ExplosionDarkSmokes> {};
class ShockWave : public StaticParticleSingleton<ShockWave> {};
class BlackMeshParticlesSingleton : public StaticParticleSingleton<BlackMeshParticlesSingleton> {};
class ChairMeshparticlesSingleton : public StaticParticleSingleton<ChairMeshparticlesSingleton> {};
class DarkSmokesLarge : public StaticParticleSingleton<DarkSmokesLarge> {};
class DarkSmokesNuke : public StaticParticleSingleton<DarkSmokesNuke> {};
class DarkWoodParticlesSingleton : public StaticParticleSingleton<DarkWoodParticlesSingleton> {};
class ElectricHitEmiter : public StaticParticleSingleton<ElectricHitEmiter> {};
class ElectricityEmiter : public StaticParticleSingleton<ElectricityEmiter> {};
class LeafEmiter : public StaticParticleSingleton<LeafEmiter> {};
class PaperEmiterSingleton : public StaticParticleSingleton<PaperEmiterSingleton> {};
class PlainWhiteMeshParticles : public StaticParticleSingleton<PlainWhiteMeshParticles> {};
class RedMeshParticlesSingleton : public StaticParticleSingleton<RedMeshParticlesSingleton> {};
class SchockWaveLarge : public StaticParticleSingleton<SchockWaveLarge> {};
class ServerMeshParticles : public StaticParticleSingleton<ServerMeshParticles> {};
class ShockWaveMini : public StaticParticleSingleton<ShockWaveMini> {};
class ShockWaveNuke : public StaticParticleSingleton<ShockWaveNuke> {};
