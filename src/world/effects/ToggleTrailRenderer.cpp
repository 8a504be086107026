/*
 * Switches a weapon's trail on and off through one virtual call, toggleTrailRenderer. The base
 * class changes the emission of a trail renderer; the derived class activates or deactivates a
 * whole object instead.
 */
#include "world/effects/ToggleTrailRenderer.h"

#include "engine/particles/TrailRenderer.h"

void ToggleTrailRenderer::describe(engine::Fields& f) {
    f.add("trailRenderer", trailRenderer);
}

void ToggleParticleTrail::describe(engine::Fields& f) {
    ToggleTrailRenderer::describe(f);
    f.add("trailObject", trailObject);
}

void ToggleTrailRenderer::start() {
    if (!trailRenderer) trailRenderer = getComponent<engine::TrailRenderer>();
    if (engine::TrailRenderer* trail = trailRenderer.get()) trail->setEmitting(false);
}

void ToggleTrailRenderer::toggleTrailRenderer(bool enable) {
    // Looked up here as well, so a toggle that comes before start still finds the trail.
    if (!trailRenderer) trailRenderer = getComponent<engine::TrailRenderer>();
    if (engine::TrailRenderer* trail = trailRenderer.get()) trail->setEmitting(enable);
}

void ToggleParticleTrail::start() {
    if (engine::Object* trail = trailObject.get()) trail->setActive(false);
}

void ToggleParticleTrail::onDestroy() {
    // The trail object is a separate reference and need not be a child, so it is destroyed
    // explicitly.
    engine::destroy(trailObject.get());
}

void ToggleParticleTrail::toggleTrailRenderer(bool enable) {
    if (engine::Object* trail = trailObject.get()) trail->setActive(enable);
}
