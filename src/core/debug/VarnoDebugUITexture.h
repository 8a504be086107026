/// A texture shown in a small box on the right of the screen, for looking at render targets and
/// atlases while developing. Each new viewer stacks below the last. Not in the shipped scenes.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Texture;
}

class VarnoDebugUITexture : public engine::Component {
public:
    /// A screen rectangle in pixels as interfaces lay them out: x and y of its top-left corner,
    /// counted from the top-left of the screen (y grows downwards), width and height.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// A new object named after the texture, holding a viewer of it; none for no texture.
    static VarnoDebugUITexture* create(std::shared_ptr<engine::Texture> _texture);
    /// Where the next viewer of a texture of that size goes on a screen of that size: a tenth of
    /// the screen at most, at 80% of its width, stacked by `instanceCount`.
    static Area areaFor(int screenWidth, int screenHeight, int textureWidth, int textureHeight, int stacked);
    static int instanceCount() { return s_instanceCount; }

    const std::shared_ptr<engine::Texture>& texture() const { return m_texture; }
    Area viewArea() const { return m_viewArea; }

    /// Draws the texture stretched over `viewArea`, in front of the main camera, every frame.
    void lateUpdate() override;

private:
    void makeQuad();

    std::shared_ptr<engine::Texture> m_texture;
    Area m_viewArea;
    static inline int s_instanceCount = 0;
};
