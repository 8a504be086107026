/// The six planes of what a camera sees, for culling and visibility.
#pragma once

#include "engine/base/Bounds.h"

#include <array>

namespace engine {

class Frustum {
public:
    Frustum() = default;
    /// The frustum of a projection × view matrix (GL clip space: -w..w on every axis).
    explicit Frustum(const mat4& viewProjection);

    /// False only when the box lies wholly outside one plane (so a few boxes near corners pass).
    bool intersects(const Bounds& bounds) const;
    bool contains(vec3 point) const;

private:
    std::array<vec4, 6> m_planes{}; // xyz: inward normal, w: offset; inside when dot(n, p) + w >= 0
};

} // namespace engine
