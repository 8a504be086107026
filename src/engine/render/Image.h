/// Pixels in memory: eight-bit RGBA, rows from the bottom up (as screen and texture coordinates
/// run), read from and written to PNG files. Screenshots and texture sources.
#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    /// `rgba` holds width × height × 4 bytes, bottom row first; a wrong length gives an empty image.
    Image(int width, int height, std::vector<uint8_t> rgba);

    /// Nothing (and a log line) when the file is missing or not a picture.
    static std::optional<Image> readPng(const std::filesystem::path& file);
    static std::optional<Image> readPng(std::span<const uint8_t> bytes);
    /// The width and height a picture file holds, read from its header without decoding it;
    /// nothing (and a log line) when the file is missing or not a picture.
    static std::optional<std::pair<int, int>> readPngSize(const std::filesystem::path& file);
    bool writePng(const std::filesystem::path& file) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    std::span<const uint8_t> bytes() const { return m_rgba; }
    std::span<uint8_t> bytes() { return m_rgba; }

    /// (0, 0) is the bottom-left pixel. Outside the image: transparent black, and writes are ignored.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_rgba;
};

} // namespace engine
