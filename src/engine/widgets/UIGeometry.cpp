/*
 * Turns quads into mesh arrays, cutting them to a clip rectangle and writing its soft edge into
 * the vertex alpha. `append` transforms each quad and sorts it: outside the clip it is dropped,
 * inside the unfaded part it is copied whole, and otherwise it goes through `appendClipped`, which
 * cuts it and emits the pieces as triangle fans. Indices are based on the number of positions so
 * far, so positions, uvs and colours must grow in step.
 */
#include "engine/widgets/UIGeometry.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A clipped quad is a convex polygon of at most 4 + 4 corners; each soft edge can split one in
// two, so a quad of a soft panel ends as at most nine pieces.
constexpr size_t MaxCorners = 12;

// Corners are stored in order around the outline; `cut` and the triangle fan both rely on that.
struct Polygon {
    std::array<UIVertex, MaxCorners> corners;
    size_t count = 0;
};

// One factor serves position, uv and colour, so a corner made by a cut keeps the texture and
// colour the uncut edge had there.
UIVertex mix(const UIVertex& a, const UIVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

/// Signed distance of a point from a line x = value (axis 0) or y = value (axis 1); `keepAbove`
/// keeps the side where the coordinate is greater.
float side(const UIVertex& v, int axis, float value, bool keepAbove) {
    const float d = v.position[axis] - value;
    return keepAbove ? d : -d;
}

/// The part of `in` on the kept side of the line (Sutherland and Hodgman, one edge).
Polygon cut(const Polygon& in, int axis, float value, bool keepAbove) {
    Polygon out;
    if (in.count == 0) return out;
    for (size_t i = 0; i < in.count; ++i) {
        const UIVertex& a = in.corners[i];
        // The modulo joins the last corner back to the first, so the closing edge is cut too.
        const UIVertex& b = in.corners[(i + 1) % in.count];
        const float da = side(a, axis, value, keepAbove);
        const float db = side(b, axis, value, keepAbove);
        // A corner exactly on the line counts as kept from either side, so two halves cut along
        // one line share their seam.
        if (da >= 0 && out.count < MaxCorners) out.corners[out.count++] = a;
        // The signs differ here, so `da - db` cannot be zero. From x = -2 to x = 6 against the
        // line x = 0, the factor is -2 / (-2 - 6) = 0.25, which lands on x = 0.
        if ((da >= 0) != (db >= 0) && out.count < MaxCorners)
            out.corners[out.count++] = mix(a, b, da / (da - db));
    }
    return out;
}

float fade(float value, float low, float high, float soft) {
    // Without softness there is no fade, and the division by zero is avoided.
    if (soft <= 0) return 1;
    // The nearer edge decides. Between 0 and 100 with a softness of 10, the value 5 gives min(0.5,
    // 1) = 0.5, and 50 gives 1.
    return std::min(clamp01((value - low) / soft), clamp01((high - value) / soft));
}

} // namespace

// ---- geometry -----------------------------------------------------------------------------------

void UIGeometry::addRect(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, Color color) {
    // The corners go around the rectangle, clockwise with y up. `append` takes four vertices at a
    // time and splits them along the diagonal from the first to the third.
    vertices.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
}

void UIGeometry::addQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
}

// ---- clip regions -------------------------------------------------------------------------------

UIClip UIClip::intersect(const UIClip& a, const UIClip& b) {
    // An inactive clip limits nothing, so the other one is the whole answer.
    if (!a.active) return b;
    if (!b.active) return a;
    UIClip c;
    c.active = true;
    // Rectangles that do not overlap end with min above max on some axis.
    c.min = glm::max(a.min, b.min);
    c.max = glm::min(a.max, b.max);
    // The wider fade wins on each axis, whichever rectangle it came from.
    c.softness = glm::max(a.softness, b.softness);
    return c;
}

// Edges count as inside, and so does the faded margin, since softness plays no part here.
bool UIClip::contains(vec2 point) const {
    if (!active) return true;
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// ---- arrays -------------------------------------------------------------------------------------

void UIMeshArrays::clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

void UIMeshArrays::append(const UIGeometry& geometry, const mat4& matrix, float alpha, const UIClip& clip) {
    if (clip.empty()) return;
    // The rectangle left when the fade is taken off each side. With softness above half the clip's
    // size it turns inside out, no quad passes as inside, and all that overlap are cut.
    const vec2 innerMin = clip.min + clip.softness, innerMax = clip.max - clip.softness;
    // Rounds down to whole quads: of 10 vertices, 8 are used.
    const size_t count = geometry.vertices.size() & ~size_t{3};
    for (size_t q = 0; q < count; q += 4) {
        UIVertex quad[4];
        vec2 low{1e30f}, high{-1e30f};
        for (int i = 0; i < 4; ++i) {
            const UIVertex& v = geometry.vertices[q + static_cast<size_t>(i)];
            quad[i] = {vec3(matrix * vec4(v.position, 1)),
                       v.uv,
                       {v.color.r, v.color.g, v.color.b, v.color.a * alpha}};
            low = glm::min(low, vec2(quad[i].position));
            high = glm::max(high, vec2(quad[i].position));
        }
        if (clip.active) {
            // Compares the bounding box only, so a rotated quad can pass here and still come out
            // of the cutting empty.
            if (high.x < clip.min.x || low.x > clip.max.x || high.y < clip.min.y || low.y > clip.max.y)
                continue;
            const bool inside =
                low.x >= innerMin.x && high.x <= innerMax.x && low.y >= innerMin.y && high.y <= innerMax.y;
            if (!inside) {
                appendClipped(quad, clip);
                continue;
            }
        }
        // Must be read before the corners are added. With 8 positions already there, the triangles
        // are 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<uint32_t>(positions.size());
        for (const UIVertex& v : quad) {
            positions.push_back(v.position);
            uvs.push_back(v.uv);
            colors.push_back(v.color);
        }
        const uint32_t six[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        indices.insert(indices.end(), six, six + 6);
    }
}

void UIMeshArrays::appendClipped(const UIVertex (&quad)[4], const UIClip& clip) {
    Polygon polygon;
    for (const UIVertex& v : quad)
        polygon.corners[polygon.count++] = v;
    polygon = cut(polygon, 0, clip.min.x, true);
    polygon = cut(polygon, 0, clip.max.x, false);
    polygon = cut(polygon, 1, clip.min.y, true);
    polygon = cut(polygon, 1, clip.max.y, false);
    // Fewer than three corners enclose no area.
    if (polygon.count < 3) return;
    if (clip.softness.x <= 0 && clip.softness.y <= 0) {
        appendPolygon(polygon.corners.data(), polygon.count);
        return;
    }
    // Split along the inner edges of the fade, so the fade is linear across every piece and the
    // vertex colours carry it exactly (corners, where two fades meet, come out nearly so).
    std::vector<Polygon> pieces{polygon};
    const float lines[4] = {clip.min.x + clip.softness.x, clip.max.x - clip.softness.x,
                            clip.min.y + clip.softness.y, clip.max.y - clip.softness.y};
    for (int l = 0; l < 4; ++l) {
        const int axis = l / 2;
        // On an axis without softness the inner lines are the clip edges, where the polygon has
        // been cut already.
        if (clip.softness[axis] <= 0) continue;
        std::vector<Polygon> next;
        for (const Polygon& piece : pieces) {
            // Both halves are kept, as this only divides the piece. When it lies wholly on one
            // side, the other half has under three corners and is dropped.
            Polygon above = cut(piece, axis, lines[l], true), below = cut(piece, axis, lines[l], false);
            if (above.count >= 3) next.push_back(above);
            if (below.count >= 3) next.push_back(below);
        }
        pieces = std::move(next);
    }
    for (Polygon& piece : pieces) {
        for (size_t i = 0; i < piece.count; ++i) {
            UIVertex& v = piece.corners[i];
            // The fades of both axes multiply: half-way through each, the alpha falls to a
            // quarter.
            v.color.a *= fade(v.position.x, clip.min.x, clip.max.x, clip.softness.x) *
                         fade(v.position.y, clip.min.y, clip.max.y, clip.softness.y);
        }
        appendPolygon(piece.corners.data(), piece.count);
    }
}

void UIMeshArrays::appendPolygon(const UIVertex* vertices, size_t count) {
    const auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < count; ++i) {
        positions.push_back(vertices[i].position);
        uvs.push_back(vertices[i].uv);
        colors.push_back(vertices[i].color);
    }
    // A fan around the first corner, correct only for convex outlines. Five corners give 0-1-2,
    // 0-2-3 and 0-3-4, each offset by the base.
    for (uint32_t i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {base, base + i, base + i + 1});
}

} // namespace engine
