/// Sets a texture's mip-map bias before the first frame: a sharper (negative) or softer look for
/// a texture seen at a slant.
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
    void start() override;
};
