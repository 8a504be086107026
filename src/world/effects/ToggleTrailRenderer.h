/// The swing trail of a weapon: silent until an attack switches it on. `ToggleParticleTrail`
/// switches a trail of particles instead, which goes with the component.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

class ToggleTrailRenderer : public engine::Component {
public:
    /// The trail; the one on its own object when the template names none.
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void describe(engine::Fields& f) override;
    /// The trail starts silent.
    void start() override;
    virtual void toggleTrailRenderer(bool enable);
};

class ToggleParticleTrail : public ToggleTrailRenderer {
public:
    /// The object holding the particle trail.
    engine::Ref<engine::Object> trailObject;

    void describe(engine::Fields& f) override;
    /// Switches the trail object off (the base's start is not run).
    void start() override;
    void onDestroy() override;
    void toggleTrailRenderer(bool enable) override;
};
