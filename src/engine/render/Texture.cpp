/*
 * Keeps a picture's size, pixels and sampling settings on the CPU side and brings the GL texture
 * up to date on demand. Setters touch no GL state: they raise pixelsDirty or settingsDirty, and
 * gpuTexture does the work at the next use. Pixels come either from memory or, through loadPixels,
 * from the file; m_painted tells which of the two is the source to trust.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureGpu.h"

namespace engine {

Texture::Texture() : m_gpu(std::make_unique<TextureGpu>()) {}

Texture::Texture(int width, int height, Color fill) : Texture(Image(width, height, fill)) {}

// Delegates to the default constructor first, because setImage reaches m_gpu through setSize.
Texture::Texture(Image image) : Texture() {
    setImage(std::move(image));
}

// Defined here because unique_ptr needs the complete TextureGpu to destroy it, and the header only
// declares it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromPng(const std::filesystem::path& file) {
    const std::optional<std::pair<int, int>> size = Image::readPngSize(file);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->m_file = file;
    texture->setSize(size->first, size->second);
    return texture;
}

void Texture::loadPixels() const {
    if (!m_image.empty() || m_file.empty() || m_width == 0) return;
    std::optional<Image> read = Image::readPng(m_file);
    if (!read) return; // the file went or changed since its size was read; it has said so
    // Width and height were already given out by fromPng and are used for the upload, so pixels of
    // another size are refused.
    if (read->width() != m_width || read->height() != m_height) {
        log::error("{}: the picture changed size while in use", m_file.string());
        return;
    }
    m_image = std::move(*read);
}

const Image& Texture::image() const {
    loadPixels();
    return m_image;
}

void Texture::setImage(Image image) {
    m_image = std::move(image);
    m_painted = true;
    setSize(m_image.width(), m_image.height());
}

void Texture::setPixel(int x, int y, Color color) {
    // Decodes first, so the new pixel lands on the file's picture and not on an empty image.
    loadPixels();
    m_image.setPixel(x, y, color);
    m_painted = true;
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
    // Leaves before loadPixels, which is why nothing is decoded without a GPU.
    if (!gpu::available() || m_width == 0 || m_height == 0) return 0;
    TextureGpu& g = *m_gpu;
    g.stale();
    const GLuint id = g.texture.get();
    if (!g.pixelsDirty && !g.settingsDirty) return id;
    glBindTexture(GL_TEXTURE_2D, id);
    const bool mipmaps = m_filter == FilterMode::Trilinear;
    if (g.pixelsDirty) {
        loadPixels();
        // The dirty flags stay set on this path, so the next call tries again.
        if (m_image.empty()) return 0;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_image.bytes().data());
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    } else if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D); // the filter may just have become trilinear
    }
    const GLint magnify = m_filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // The mipmap filter is chosen only when mipmaps were generated above; with levels missing, GL
    // would treat the texture as incomplete.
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
    // Has to run before the flags are reset, as pixelsDirty tells that an upload just happened. A
    // 256×256 picture gives back 262,144 bytes here; painted pixels stay, since no file holds
    // them.
    if (g.pixelsDirty && !m_painted && !m_file.empty()) m_image = Image{}; // the file still has them
    g.pixelsDirty = g.settingsDirty = false;
    return id;
}

} // namespace engine
