#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const mat4& m) {
    // Rows of the matrix (GLM stores columns): a point is inside when -w <= row_i·p <= w.
    auto row = [&m](int i) { return vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    m_planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (vec4& plane : m_planes) {
        const float length = glm::length(vec3(plane));
        if (length > 0) plane /= length;
    }
}

bool Frustum::intersects(const Bounds& bounds) const {
    for (const vec4& plane : m_planes) {
        const vec3 n{plane};
        // The box's reach towards the plane's inside.
        const float reach = glm::dot(glm::abs(n), bounds.extents);
        if (glm::dot(n, bounds.center) + plane.w + reach < 0) return false;
    }
    return true;
}

bool Frustum::contains(vec3 point) const {
    for (const vec4& plane : m_planes)
        if (glm::dot(vec3(plane), point) + plane.w < 0) return false;
    return true;
}

} // namespace engine
