/// A picture to draw with: loaded from a PNG, or made and painted at run time.
///
/// Pixels are kept in memory and uploaded when the texture is next drawn after a change. A texture
/// read from a file decodes its pixels only when they are first needed, and lets them go once
/// they are on the GPU (unless they were painted on): they are read from the file again if asked
/// for. So without a GPU no picture is ever decoded, and with one each lives in GPU memory only.
/// Texture coordinate v = 0 is the bottom row.
#pragma once

#include "engine/render/Image.h"
#include "engine/resources/Resource.h"

#include <cstdint>
#include <memory>

namespace engine {

struct TextureGpu;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

class Texture : public Resource {
public:
    Texture();
    /// A run-time texture of one colour.
    Texture(int width, int height, Color fill = {1, 1, 1, 1});
    explicit Texture(Image image);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// nullptr (and a log line) when the file is missing or not a picture. Reads only its size.
    static std::shared_ptr<Texture> fromPng(const std::filesystem::path& file);

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// The pixels (empty for a render texture).
    const Image& image() const;
    /// Replaces the pixels, size included.
    void setImage(Image image);
    Color pixel(int x, int y) const { return image().pixel(x, y); }
    void setPixel(int x, int y, Color color);

    FilterMode filterMode() const { return m_filter; }
    void setFilterMode(FilterMode mode);
    TextureWrap wrapMode() const { return m_wrap; }
    void setWrapMode(TextureWrap mode);
    /// Mip levels added whenever the texture is sampled as a material's main texture; negative
    /// is sharper. GL ES has no per-texture level bias, so the shaders apply it.
    float mipMapBias() const { return m_mipMapBias; }
    void setMipMapBias(float bias) { m_mipMapBias = bias; }

    /// The GL texture to sample, uploaded if it changed; 0 without a GPU. Internal to the renderer.
    virtual uint32_t gpuTexture();

protected:
    void setSize(int width, int height);
    TextureGpu& gpu() { return *m_gpu; }

private:
    /// Decodes the file's pixels if they are not in memory.
    void loadPixels() const;

    mutable Image m_image;
    std::filesystem::path m_file; // where the pixels come from; empty for a run-time texture
    bool m_painted = false;       // pixels changed in memory: the file no longer holds them
    int m_width = 0;
    int m_height = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrap m_wrap = TextureWrap::Repeat;
    float m_mipMapBias = 0;
    std::unique_ptr<TextureGpu> m_gpu;
};

} // namespace engine
