/// The GPU side of textures and render textures. Internal to the renderer.
#pragma once

#include "engine/render/Gpu.h"

#include <cstdint>

namespace engine {

struct TextureGpu {
    gpu::TextureName texture;
    gpu::Framebuffer framebuffer; // render textures only
    gpu::Renderbuffer depth;      // render textures with depth only
    bool pixelsDirty = true;
    bool settingsDirty = true;
    uint32_t generation = 0;

    /// True (and marks everything for upload) when the context changed since the last upload.
    bool stale() {
        if (generation == gpu::generation()) return false;
        generation = gpu::generation();
        pixelsDirty = settingsDirty = true;
        return true;
    }
};

} // namespace engine
