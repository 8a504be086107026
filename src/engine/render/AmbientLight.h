/// Sets the scene's ambient sky and ground colours and rim strength while it is enabled: the
/// scene file's way to say how the room is lit besides its key light.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AmbientLight : public Component {
public:
    void describe(Fields& f) override { f.add("sky", m_sky).add("ground", m_ground).add("rim", m_rim); }
    void onEnable() override;

private:
    Color m_sky{0.62f, 0.70f, 0.86f, 1};
    Color m_ground{0.42f, 0.36f, 0.30f, 1};
    float m_rim = 0.25f;
};

} // namespace engine
