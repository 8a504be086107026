/*
 * Holds named rectangles over one texture and converts their texels to texture coordinates. An
 * atlas gets its size in the constructor or, when read from a file, in `finishLoading`; `uvAt`
 * depends on that size and gives 0 without it.
 */
#include "engine/widgets/UIAtlas.h"

#include "engine/render/Texture.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

UIAtlas::UIAtlas(std::shared_ptr<Texture> texture, std::vector<UIAtlasFrame> frames, vec2 size)
    : m_texture(std::move(texture)), m_size(size), m_frames(std::move(frames)) {
    if (m_size == vec2(0) && m_texture)
        m_size = {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())};
}

std::shared_ptr<UIAtlas> UIAtlas::rounded(int texels, float radius) {
    Image image(texels, texels);
    const float half = static_cast<float>(texels) * 0.5f;
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            // Distance outside the rounded square, sampled at the texel's middle; a one-texel ramp.
            const vec2 p = glm::abs(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half);
            // Only the part beyond the straight edges counts. For 16 texels and radius 4, the
            // corner texel has q = (3.5, 3.5), lies 0.95 outside and gets alpha 0; a texel midway
            // along an edge is 0.5 inside and gets 1.
            const vec2 q = glm::max(p - (half - radius), vec2(0));
            const float outside = glm::length(q) - radius;
            image.setPixel(x, y, {1, 1, 1, clamp01(0.5f - outside)});
        }
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->setName("Rounded");
    texture->setWrapMode(TextureWrap::Clamp);
    // Rounded up so the whole curve stays within the unstretched corners: a radius of 4.5 cuts at
    // 5.
    const float border = std::ceil(radius);
    return std::make_shared<UIAtlas>(
        texture, std::vector<UIAtlasFrame>{{"Rounded", vec4(0, 0, texels, texels), vec4(border)}});
}

const UIAtlasFrame* UIAtlas::frame(std::string_view name) const {
    // The first match wins when names repeat.
    for (const UIAtlasFrame& f : m_frames)
        if (f.name == name) return &f;
    return nullptr;
}

vec2 UIAtlas::uvAt(vec2 texel) const {
    if (m_size.x <= 0 || m_size.y <= 0) return vec2(0);
    // Texels count down from the top, texture coordinates up from the bottom: (256, 256) in a 1024
    // square gives (0.25, 0.75).
    return {texel.x / m_size.x, 1 - texel.y / m_size.y};
}

void UIAtlas::describe(Fields& f) {
    f.add("texture", m_texture).add("size", m_size).add("frames", m_frames);
}

std::string UIAtlas::finishLoading() {
    // Must come before the checks, which measure the frames against this size. They allow half a
    // texel over and report only the first problem.
    if (m_size == vec2(0) && m_texture)
        m_size = {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())};
    for (const UIAtlasFrame& f : m_frames) {
        if (f.name.empty()) return "a frame has no name";
        if (f.rect.x < 0 || f.rect.y < 0 || f.rect.x + f.rect.z > m_size.x + 0.5f ||
            f.rect.y + f.rect.w > m_size.y + 0.5f)
            return fmt::format("frame '{}' reaches outside the {}x{} atlas", f.name, m_size.x, m_size.y);
    }
    return {};
}

} // namespace engine
