/*
 * Converts between encoded picture files and a block of RGBA bytes in memory, and gives
 * bounds-checked access to single pixels. Both overloads that read pixels end in one decoder,
 * which hands its bytes to the checking constructor, so a decoded picture passes the same size
 * test as one built by a caller. Row order is turned over on the way in and again on the way out
 * through stb's global flip switches, which are set just before each call and put back to 0 after
 * it.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

// Adding a half before the cast cuts off the fraction rounds to nearest: 0.5 gives 127.5 + 0.5 =
// 128, and 1.0 gives 255.5, cut to 255.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::optional<Image> decode(const uint8_t* data, size_t size, const std::string& what) {
    int width = 0, height = 0, channels = 0;
    // Files store the top row first; images here keep the bottom row first.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes
    // a pixel; `channels` only reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!pixels) {
        log::error("{}: not a picture ({})", what, stbi_failure_reason());
        return std::nullopt;
    }
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return Image(width, height, std::move(rgba));
}

} // namespace

Image::Image(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_rgba(static_cast<size_t>(m_width) * m_height * 4) {
    const uint8_t c[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < m_rgba.size(); i += 4)
        std::memcpy(&m_rgba[i], c, 4);
}

Image::Image(int width, int height, std::vector<uint8_t> rgba) {
    // Tested before a member is set, so a refused call leaves the default 0x0 image. A 2x3 image
    // must bring 2 * 3 * 4 = 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        log::error("image of {}x{} given {} bytes", width, height, rgba.size());
        return;
    }
    m_width = width;
    m_height = height;
    m_rgba = std::move(rgba);
}

std::optional<Image> Image::readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("{}: cannot be read", file.string());
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), file.string());
}

std::optional<std::pair<int, int>> Image::readPngSize(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(file.string().c_str(), &width, &height, &channels)) {
        log::error("{}: not a picture ({})", file.string(), stbi_failure_reason());
        return std::nullopt;
    }
    return std::pair{width, height};
}

std::optional<Image> Image::readPng(std::span<const uint8_t> bytes) {
    return decode(bytes.data(), bytes.size(), "picture");
}

bool Image::writePng(const std::filesystem::path& file) const {
    if (empty()) {
        log::error("{}: nothing to write", file.string());
        return false;
    }
    // The file wants the top row first.
    stbi_flip_vertically_on_write(1);
    const int written =
        stbi_write_png(file.string().c_str(), m_width, m_height, 4, m_rgba.data(), m_width * 4);
    stbi_flip_vertically_on_write(0);
    if (!written) {
        log::error("{}: cannot be written", file.string());
        return false;
    }
    return true;
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0};
    // Whole rows first, then the column: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * 4];
    return Color{p[0], p[1], p[2], p[3]} / 255.0f;
}

void Image::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * 4];
    for (int k = 0; k < 4; ++k)
        p[k] = toByte(color[k]);
}

} // namespace engine
