/// The coverage of one glyph shape (its fill, or its fill grown by an outline) in pixels,
/// placed against the pen position and the baseline.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

struct GlyphMask {
    int left = 0; // pixels from the pen position to the first column
    int top = 0;  // pixels from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<float> cover; // 0..1, rows from the top

    bool empty() const { return width == 0 || height == 0; }
    /// Coverage at column x right of the pen and row y counted down from the baseline-up
    /// coordinate `top` (y = top is the first row); 0 outside.
    float at(int x, int y) const {
        const int column = x - left;
        const int row = top - y;
        if (column < 0 || row < 0 || column >= width || row >= height) return 0;
        return cover[static_cast<size_t>(row) * width + column];
    }
};

} // namespace bake
