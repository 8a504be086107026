/// A picture in memory as the bake makes it: 8-bit straight (not premultiplied) RGBA, rows from
/// the top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width × height × 4

    Image() = default;
    Image(int width, int height);
    uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    /// Half the width and height, each texel the average of four weighted by their alpha, so
    /// that clear texels do not darken the edges. Both sizes must be even.
    Image halfSize() const;
    /// Throws on failure.
    void writePng(const std::filesystem::path& file) const;
};

} // namespace bake
