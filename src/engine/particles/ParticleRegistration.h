/// Makes the particle service known to content: `ParticleSystem` and `TrailRenderer` by name.
#pragma once

namespace engine {

void registerParticleComponents();

} // namespace engine
