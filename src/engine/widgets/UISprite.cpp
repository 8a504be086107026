/*
 * Builds the triangles of sprites cut from an atlas and of plain textures. Setters store a value
 * and call `markChanged`; `fillGeometry` then reads the stored state and picks a layout by sprite
 * type. The atlas frame is looked up by name at each use, so no frame pointer is kept when the
 * atlas or name changes. Each layout pairs corners in the widget's space with matching texture
 * coordinates, and whatever cuts one cuts the other.
 */
#include "engine/widgets/UISprite.h"

#include "engine/render/Texture.h"
#include "engine/widgets/UIAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UISprite::setAtlas(std::shared_ptr<UIAtlas> atlas) {
    m_atlas = std::move(atlas);
    markChanged();
}

void UISprite::setSpriteName(std::string name) {
    // Setting the same name again does not mark the widget as changed.
    if (name == m_spriteName) return;
    m_spriteName = std::move(name);
    markChanged();
}

const UIAtlasFrame* UISprite::frame() const {
    return m_atlas ? m_atlas->frame(m_spriteName) : nullptr;
}

void UISprite::setType(UISpriteType type) {
    m_type = type;
    markChanged();
}

void UISprite::setFillDirection(UIFillDirection direction) {
    m_fillDirection = direction;
    markChanged();
}

void UISprite::setFillAmount(float amount) {
    // Clamped before the comparison, so passing 1.5 to a sprite already at 1 changes nothing.
    amount = clamp01(amount);
    if (amount != m_fillAmount) markChanged();
    m_fillAmount = amount;
}

void UISprite::setInvert(bool invert) {
    if (invert != m_invert) markChanged();
    m_invert = invert;
}

void UISprite::setFillCenter(bool fill) {
    m_fillCenter = fill;
    markChanged();
}

void UISprite::setPixelSize(float unitsPerTexel) {
    // The floor keeps a zero or negative size from collapsing tiles and borders.
    m_pixelSize = std::max(unitsPerTexel, 1e-4f);
    markChanged();
}

void UISprite::makePixelPerfect() {
    // A frame of 64 by 32 texels at pixel size 0.5 makes the widget 32 by 16 units. Without a
    // frame the size stays as it is.
    if (const UIAtlasFrame* f = frame()) setSize(vec2(f->rect.z, f->rect.w) * m_pixelSize);
}

std::shared_ptr<Texture> UISprite::texture() const {
    return m_atlas ? m_atlas->texture() : nullptr;
}

void UISprite::fillGeometry(UIGeometry& geometry) {
    const UIAtlasFrame* f = frame();
    // No atlas or no such frame draws nothing; past this point `m_atlas` is known to be set.
    if (!f) return;
    // Vertices carry alpha 1, so the widget colour's own alpha is not part of this geometry.
    const Color c(vec3(color()), 1);
    // Frame y runs down while widget y runs up, so the lower corner is at y + height: frame (10,
    // 20, 64, 32) takes `uvMin` from texel (10, 52) and `uvMax` from (74, 20).
    const vec2 uvMin = m_atlas->uvAt({f->rect.x, f->rect.y + f->rect.w});
    const vec2 uvMax = m_atlas->uvAt({f->rect.x + f->rect.z, f->rect.y});
    switch (m_type) {
    case UISpriteType::Simple:
        geometry.addRect(localMin(), localMax(), uvMin, uvMax, c);
        break;
    case UISpriteType::Sliced:
        sliced(geometry, *f, c);
        break;
    case UISpriteType::Tiled:
        tiled(geometry, *f, c);
        break;
    case UISpriteType::Filled:
        filled(geometry, uvMin, uvMax, c);
        break;
    }
}

void UISprite::sliced(UIGeometry& geometry, const UIAtlasFrame& f, Color c) const {
    const vec2 min = localMin(), max = localMax();
    // Left, bottom, right, top borders in units; squeezed together when the widget is smaller.
    vec4 b = f.border * m_pixelSize;
    const float across = b.x + b.z, up = b.y + b.w;
    // Borders of 20 and 40 in a widget 30 wide are halved to 10 and 20, which keeps their
    // proportion and leaves a middle of zero width. The test for `across` above zero keeps
    // borderless frames out of the division.
    if (across > max.x - min.x && across > 0) {
        b.x *= (max.x - min.x) / across;
        b.z *= (max.x - min.x) / across;
    }
    if (up > max.y - min.y && up > 0) {
        b.y *= (max.y - min.y) / up;
        b.w *= (max.y - min.y) / up;
    }
    const float xs[4] = {min.x, min.x + b.x, max.x - b.z, max.x};
    const float ys[4] = {min.y, min.y + b.y, max.y - b.w, max.y};
    const vec2 uv0 = m_atlas->uvAt({f.rect.x, f.rect.y + f.rect.w});
    // Texture coordinates use the full border even when the drawn one was squeezed, so a squeezed
    // corner shows its whole picture, only smaller.
    const vec2 uv1 = m_atlas->uvAt({f.rect.x + f.border.x, f.rect.y + f.rect.w - f.border.y});
    const vec2 uv2 = m_atlas->uvAt({f.rect.x + f.rect.z - f.border.z, f.rect.y + f.border.w});
    const vec2 uv3 = m_atlas->uvAt({f.rect.x + f.rect.z, f.rect.y});
    const float us[4] = {uv0.x, uv1.x, uv2.x, uv3.x};
    const float vs[4] = {uv0.y, uv1.y, uv2.y, uv3.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_fillCenter) continue;
            // Empty cells are skipped, so a frame without borders gives a single rectangle.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            geometry.addRect({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                             {us[column + 1], vs[row + 1]}, c);
        }
    }
}

void UISprite::tiled(UIGeometry& geometry, const UIAtlasFrame& f, Color c) const {
    const vec2 min = localMin(), max = localMax();
    const vec2 tile = vec2(f.rect.z, f.rect.w) * m_pixelSize;
    // A tile without size would keep the loops below from ever advancing.
    if (tile.x <= 0 || tile.y <= 0) return;
    const vec2 uvMin = m_atlas->uvAt({f.rect.x, f.rect.y + f.rect.w});
    const vec2 uvMax = m_atlas->uvAt({f.rect.x + f.rect.z, f.rect.y});
    // Whole tiles from the bottom-left corner; the last ones cut, texture and all.
    for (float y = min.y; y < max.y - 1e-3f; y += tile.y) {
        const float top = std::min(y + tile.y, max.y);
        for (float x = min.x; x < max.x - 1e-3f; x += tile.x) {
            const float right = std::min(x + tile.x, max.x);
            // Tiles of 50 across a widget of 120 start at 0, 50 and 100; the last is 20 wide and
            // shows 0.4 of the texture.
            const vec2 share{(right - x) / tile.x, (top - y) / tile.y};
            geometry.addRect({x, y}, {right, top}, uvMin, uvMin + (uvMax - uvMin) * share, c);
        }
    }
}

void UISprite::filled(UIGeometry& geometry, vec2 uvMin, vec2 uvMax, Color c) const {
    const float amount = m_fillAmount;
    if (amount <= 0) return;
    vec2 min = localMin(), max = localMax();
    // A full radial fill also comes here, as an uncut rectangle, so the fan below handles only
    // partial sweeps.
    if (amount >= 1 || m_fillDirection != UIFillDirection::Radial360) {
        const int axis = m_fillDirection == UIFillDirection::Vertical ? 1 : 0;
        const float a = std::min(amount, 1.0f);
        if (!m_invert) {
            // Position and texture are cut by the same share, so the picture is uncovered, not
            // squeezed: at 0.25 a sprite 200 wide draws 50 units with the first quarter of its
            // texture. Inverted, the far end stays instead.
            max[axis] = min[axis] + (max[axis] - min[axis]) * a;
            uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * a;
        } else {
            min[axis] = max[axis] - (max[axis] - min[axis]) * a;
            uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * a;
        }
        geometry.addRect(min, max, uvMin, uvMax, c);
        return;
    }
    // Round from the top clockwise (anticlockwise when inverted): a fan from the centre through
    // the corners the sweep has passed, to where it has reached on the edge.
    const vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // `vertexAt` divides by the size, so an empty widget must stop here.
    if (half.x <= 0 || half.y <= 0) return;
    const float side = m_invert ? -1.0f : 1.0f;
    auto vertexAt = [&](vec2 p) {
        const vec2 t = (p - min) / (max - min);
        return UIVertex{{p.x, p.y, 0}, uvMin + (uvMax - uvMin) * t, c};
    };
    // Angle 0 points up. The direction is stretched until it meets the nearer pair of sides; a
    // component close to zero never meets its pair, so 1e30 takes it out of the minimum.
    auto edgePoint = [&](float angle) {
        const vec2 d{side * std::sin(angle), std::cos(angle)};
        const float reach = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                                     std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return centre + d * reach;
    };
    // The angle from straight up to the top right corner: 45 degrees for a square, about 63 for a
    // widget twice as wide as high. The other three mirror it.
    const float corner = std::atan2(half.x, half.y);
    const float corners[4] = {corner, Pi - corner, Pi + corner, 2 * Pi - corner};
    const float sweep = amount * 2 * Pi;
    // A quarter fill of a square sweeps 90 degrees: top middle, the corner at 45, then right
    // middle, which makes two triangles. Corners are added in rising order, and one exactly at the
    // sweep's end is left to the final point.
    std::vector<vec2> points{edgePoint(0)};
    for (const float angle : corners)
        if (angle < sweep) points.push_back(edgePoint(angle));
    points.push_back(edgePoint(sweep));
    const UIVertex middle = vertexAt(centre);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        geometry.addTriangle(middle, vertexAt(points[i]), vertexAt(points[i + 1]));
}

void UISprite::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("atlas", m_atlas).add("sprite", m_spriteName).add("type", m_type);
    f.add("fillDirection", m_fillDirection).add("fillAmount", m_fillAmount).add("invert", m_invert);
    f.add("fillCenter", m_fillCenter).add("pixelSize", m_pixelSize);
}

// ---- texture ------------------------------------------------------------------------------------

void UITexture::setTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    markChanged();
}

void UITexture::setUvRect(vec4 rect) {
    m_uvRect = rect;
    markChanged();
}

void UITexture::fillGeometry(UIGeometry& geometry) {
    if (!m_texture) return;
    // `m_uvRect` is a corner and a size, not two corners: (0.5, 0, 0.5, 1) spans u from 0.5 to 1.
    geometry.addRect(localMin(), localMax(), {m_uvRect.x, m_uvRect.y},
                     {m_uvRect.x + m_uvRect.z, m_uvRect.y + m_uvRect.w}, Color(vec3(color()), 1));
}

void UITexture::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("texture", m_texture).add("uvRect", m_uvRect);
}

} // namespace engine
