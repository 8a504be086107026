/*
 * Lists every settings field under the name content uses; the nested values bring describe methods
 * of their own.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

// ParticleSystem::describe passes its own Fields in here, so these names share one level with
// mesh, material and renderer and must not clash with them.
void ParticleSettings::describe(Fields& f) {
    f.add("duration", duration).add("looping", looping).add("prewarm", prewarm).add("startDelay", startDelay);
    f.add("playOnAwake", playOnAwake).add("unscaledTime", unscaledTime);
    f.add("startLifetime", startLifetime).add("startSpeed", startSpeed).add("startSize", startSize);
    f.add("startRotation", startRotation).add("startColor", startColor);
    f.add("gravityModifier", gravityModifier).add("drag", drag).add("simulationSpace", simulationSpace);
    f.add("maxParticles", maxParticles).add("shape", shape).add("emission", emission);
    f.add("sizeOverLifetime", sizeOverLifetime).add("colorOverLifetime", colorOverLifetime);
    f.add("rotationOverLifetime", rotationOverLifetime);
    f.add("renderMode", renderMode)
        .add("textureSheet", textureSheet)
        .add("randomMeshRotation", randomMeshRotation);
}

} // namespace engine
