/// Switches its object off in the first frame its particle system (child systems included) has
/// nothing left to show; it watches again once the object is switched back on.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class DisableAfterParticleSystemComplete : public engine::Component {
public:
    /// Takes the particle system on its own object, once.
    void start() override;
    void update() override;

private:
    engine::Ref<engine::ParticleSystem> m_particles;
};
