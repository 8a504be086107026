/*
 * Gives a texture GPU storage without pixels of its own and a framebuffer to draw into it.
 * `gpuTexture` does the building, and only when the size or the settings have changed;
 * `gpuFramebuffer` and `readPixels` go through it, so either may be the first call. The
 * framebuffer that was bound is put back after building or reading.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureGpu.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool withDepth) : m_withDepth(withDepth) {
    // Zero or negative sizes become 1, so there is always a pixel to allocate.
    setSize(std::max(width, 1), std::max(height, 1));
    setWrapMode(TextureWrap::Clamp);
}

void RenderTexture::resize(int width, int height) {
    setSize(std::max(width, 1), std::max(height, 1));
}

uint32_t RenderTexture::gpuTexture() {
    if (!gpu::available()) return 0;
    TextureGpu& g = gpu();
    g.stale();
    const GLuint id = g.texture.get();
    // The usual path once built: nothing is bound or uploaded.
    if (!g.pixelsDirty && !g.settingsDirty) return id;
    glBindTexture(GL_TEXTURE_2D, id);
    if (g.pixelsDirty) {
        // The null pointer reserves storage only; the contents are undefined until a camera clears
        // or draws.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (m_withDepth) {
            glBindRenderbuffer(GL_RENDERBUFFER, g.depth.get());
            // The depth buffer is reallocated together with the colour texture to keep both the
            // same size.
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        }
        // Made perhaps in the middle of a frame: leave the framebuffer being drawn bound.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
        // Attaching renderbuffer 0 detaches depth, for a texture made without it.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_withDepth ? g.depth.get() : 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::error("render texture '{}' ({}x{}) is refused by the driver", name(), width(), height());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    // No mipmaps: the picture changes every frame it is drawn into.
    const GLint filter = filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode() == TextureWrap::Clamp    ? GL_CLAMP_TO_EDGE
                       : wrapMode() == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                                           : GL_REPEAT;
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete, so this must be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.pixelsDirty = g.settingsDirty = false;
    return id;
}

uint32_t RenderTexture::gpuFramebuffer() {
    // Called for its side effect too: it brings the framebuffer up to date before the name is
    // handed out.
    if (!gpuTexture()) return 0;
    return gpu().framebuffer.get();
}

Image RenderTexture::readPixels() {
    // No GL call at all without a GPU: there is no context to ask.
    if (!gpu::available()) return {};
    const GLuint framebuffer = gpuFramebuffer();
    if (!framebuffer) return {};
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Four bytes a pixel, so 4x2 needs 32; the cast comes first so the product is computed as
    // size_t.
    std::vector<uint8_t> rgba(static_cast<size_t>(width()) * height() * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return Image(width(), height(), std::move(rgba));
}

} // namespace engine
