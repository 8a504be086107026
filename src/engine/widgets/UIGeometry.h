/// What widgets draw: convex quads of vertices in the widget's own space, and the writing of them
/// into a draw call's arrays, cut to a panel's clip rectangle on the way. Internal to the widgets.
#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <vector>

namespace engine {

struct UIVertex {
    vec3 position{0};
    vec2 uv{0};
    Color color{1};
};

/// Vertices in fours, each four the corners of a convex quad in order round it. A triangle
/// repeats its last corner.
struct UIGeometry {
    std::vector<UIVertex> vertices;

    void clear() { vertices.clear(); }
    bool empty() const { return vertices.empty(); }
    size_t quadCount() const { return vertices.size() / 4; }

    /// An upright rectangle; `uvMin` goes with `min` (bottom left), `uvMax` with `max`.
    void addRect(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, Color color);
    void addQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
    void addTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) { addQuad(a, b, c, c); }
};

/// Where a panel lets its widgets show, in the space the geometry is written in: the rectangle,
/// and how far in from each edge they fade out (soft clipping). Without `active` all shows.
struct UIClip {
    bool active = false;
    vec2 min{0};
    vec2 max{0};
    vec2 softness{0};

    /// The overlap of two regions (an inactive one takes no part).
    static UIClip intersect(const UIClip& a, const UIClip& b);
    bool contains(vec2 point) const;
    /// Nothing of it is left.
    bool empty() const { return active && (max.x <= min.x || max.y <= min.y); }
};

/// The arrays of one draw call, filled quad by quad.
struct UIMeshArrays {
    std::vector<vec3> positions;
    std::vector<vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    void clear();
    /// Appends `geometry` moved by `matrix`, its alpha times `alpha`, cut to `clip`.
    void append(const UIGeometry& geometry, const mat4& matrix, float alpha, const UIClip& clip);

private:
    void appendClipped(const UIVertex (&quad)[4], const UIClip& clip);
    void appendPolygon(const UIVertex* vertices, size_t count);
};

} // namespace engine
