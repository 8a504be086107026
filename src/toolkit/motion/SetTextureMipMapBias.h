/// Holds a mip-map bias for a texture, as templates name it. GL ES 3 offers no per-texture level
/// bias, so the renderer samples `tex` as it is; the setting is kept so such templates load.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Texture;
}

class SetTextureMipMapBias : public engine::Component {
public:
    std::shared_ptr<engine::Texture> tex;
    float bias = 0; // mip levels; negative is sharper

    void describe(engine::Fields& f) override;
};
