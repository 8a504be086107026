/*
 * Binds two component classes to fixed strings, so a class can be renamed in C++ without touching
 * content.
 */
#include "engine/particles/ParticleRegistration.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void registerParticleComponents() {
    ComponentTypes::add<ParticleSystem>("ParticleSystem");
    ComponentTypes::add<TrailRenderer>("TrailRenderer");
}

} // namespace engine
