/// Makes a lightning bolt flicker: every few hundredths of a second it shows another quarter of
/// its 2 x 2 texture sheet at another size.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class LightningMaterialeffect : public engine::Component {
public:
    float minUpdate = 0.05f; // seconds
    float maxUpdate = 0.1f;

    void describe(engine::Fields& f) override { f.add("minUpdate", minUpdate).add("maxUpdate", maxUpdate); }
    void start() override;
    void update() override;

private:
    float nextUpdate = 0;
    engine::Ref<engine::MeshRenderer> m_renderer; // whose own material copy flickers
};
