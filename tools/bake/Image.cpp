/*
 * Allocates, halves and saves RGBA pictures. The body of stb_image_write is compiled into this
 * file through its macro, which must be defined in just one source file of a program.
 */
#include "Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <stb/stb_image_write.h>
#include <stdexcept>

namespace bake {

// The pixels start as zeros, which is clear black. The cast comes first so that the product is
// computed in size_t and not in int.
Image::Image(int width, int height)
    : width(width), height(height), rgba(static_cast<size_t>(width) * height * 4) {}

Image Image::halfSize() const {
    if (width % 2 != 0 || height % 2 != 0) throw std::logic_error("halfSize needs even sizes");
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // One opaque texel with red 200 beside three clear ones sums to 200 with alpha 1, so
            // red stays 200 where a plain average could give 50. The resulting alpha is 0.25 ×
            // 255, rounded to 64.
            float premultiplied[3] = {0, 0, 0};
            float alpha = 0;
            float straight[3] = {0, 0, 0}; // used where all four are clear
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t* texel = at(x * 2 + dx, y * 2 + dy);
                    const float a = texel[3] / 255.0f;
                    for (int c = 0; c < 3; ++c) {
                        premultiplied[c] += texel[c] * a;
                        straight[c] += texel[c] * 0.25f;
                    }
                    alpha += a;
                }
            }
            uint8_t* out = half.at(x, y);
            for (int c = 0; c < 3; ++c) {
                const float value = alpha > 0 ? premultiplied[c] / alpha : straight[c];
                out[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
            }
            out[3] = static_cast<uint8_t>(std::lround(alpha * 0.25f * 255.0f));
        }
    }
    return half;
}

void Image::writePng(const std::filesystem::path& file) const {
    // The last argument is the row length in bytes; rows follow each other without padding.
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
