/// Ends an effect with its particles: once its system and the child systems are done, the
/// object (or the one named to go instead) is destroyed.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class ParticleSystemAutoDestruct : public engine::Component {
public:
    /// What goes; its own object when the template names none.
    engine::Ref<engine::Object> destroyObjectOverride;

    void describe(engine::Fields& f) override { f.add("destroyObjectOverride", destroyObjectOverride); }
    void awake() override;
    void update() override;

private:
    engine::Ref<engine::ParticleSystem> particles;
};
