/// A texture a camera draws into (colour, with a depth buffer) and a material can then show:
/// mirrors, the menu avatar on a panel.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool withDepth = true);

    bool hasDepth() const { return m_withDepth; }
    /// Changes the size; what was drawn is lost.
    void resize(int width, int height);

    /// The pixels drawn into it so far (empty without a GPU).
    Image readPixels();

    uint32_t gpuTexture() override;
    /// The GL framebuffer to draw into, made complete on first use; 0 without a GPU or when the
    /// driver refuses it. Internal to the renderer.
    uint32_t gpuFramebuffer();

private:
    bool m_withDepth;
};

} // namespace engine
