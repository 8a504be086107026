#include "engine/render/Texture.h"

#include "engine/render/TextureGpu.h"

namespace engine {

Texture::Texture() : m_gpu(std::make_unique<TextureGpu>()) {}

Texture::Texture(int width, int height, Color fill) : Texture(Image(width, height, fill)) {}

Texture::Texture(Image image) : Texture() {
    setImage(std::move(image));
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromPng(const std::filesystem::path& file) {
    std::optional<Image> image = Image::readPng(file);
    if (!image) return nullptr;
    return std::make_shared<Texture>(std::move(*image));
}

void Texture::setImage(Image image) {
    m_image = std::move(image);
    setSize(m_image.width(), m_image.height());
}

void Texture::setPixel(int x, int y, Color color) {
    m_image.setPixel(x, y, color);
    m_gpu->pixelsDirty = true;
}

void Texture::setSize(int width, int height) {
    m_width = width;
    m_height = height;
    m_gpu->pixelsDirty = true;
}

void Texture::setFilterMode(FilterMode mode) {
    m_filter = mode;
    m_gpu->settingsDirty = true;
}

void Texture::setWrapMode(TextureWrap mode) {
    m_wrap = mode;
    m_gpu->settingsDirty = true;
}

uint32_t Texture::gpuTexture() {
    if (!gpu::available() || m_image.empty()) return 0;
    TextureGpu& g = *m_gpu;
    g.stale();
    const GLuint id = g.texture.get();
    if (!g.pixelsDirty && !g.settingsDirty) return id;
    glBindTexture(GL_TEXTURE_2D, id);
    const bool mipmaps = m_filter == FilterMode::Trilinear;
    if (g.pixelsDirty) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_image.bytes().data());
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    } else if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D); // the filter may just have become trilinear
    }
    const GLint magnify = m_filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint minify = m_filter == FilterMode::Point ? GL_NEAREST
                         : mipmaps                     ? GL_LINEAR_MIPMAP_LINEAR
                                                       : GL_LINEAR;
    const GLint wrap = m_wrap == TextureWrap::Clamp    ? GL_CLAMP_TO_EDGE
                       : m_wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                                       : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.pixelsDirty = g.settingsDirty = false;
    return id;
}

} // namespace engine
