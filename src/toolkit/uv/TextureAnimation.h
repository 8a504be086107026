/// Scrolls the main texture of one material while enabled (the star-mode look of the player's
/// outfit). The scroll follows the clock, a saw-tooth once a second, not the moment it started.
/// A new one is disabled until `Activate`.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Material;
}

class TextureAnimation : public engine::Component {
public:
    std::shared_ptr<engine::Material> StarMaterial;
    float scrollSpeed = 1;
    float offsetX = 0; // direction and size of the scroll, in texture widths
    float offsetY = 0;

    void setMaterial(std::shared_ptr<engine::Material> _material) { StarMaterial = std::move(_material); }
    void Activate() { setEnabled(true); }
    void Deactivate() { setEnabled(false); }

    void awake() override;
    void update() override;
    void describe(engine::Fields& f) override;

private:
    float offset = 0; // the last scroll amount
};
