/// The one shared emitter of lightning sparks, on the template "Effects2/LightningSystem". It
/// hides itself whenever no spark is alive and shows itself again at the next strike.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class ParticleSystem;
}

class LightningParticles : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Effects2/LightningSystem";

    int lowqParticles = 10;
    int hiqParticles = 500;

    /// Destroys any earlier emitter and makes a new one.
    static void Init();
    static void Clear();
    /// One or two sparks there, living `lifetime` seconds; nothing without an emitter.
    static void execute(engine::vec3 position, float lifetime);
    static LightningParticles* emiterObject() { return s_emiter.get(); }

    void describe(engine::Fields& f) override {
        f.add("lowqParticles", lowqParticles).add("hiqParticles", hiqParticles);
    }
    void awake() override;
    void update() override;

private:
    static inline engine::Ref<LightningParticles> s_emiter;
    engine::Ref<engine::ParticleSystem> m_system;
};
