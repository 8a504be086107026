/// An axis-aligned box in world space: what a collider's `bounds()` answers, and the closest
/// point of it to somewhere else.
#pragma once

#include "engine/base/Maths.h"

namespace engine {

struct Bounds {
    vec3 center{0};
    vec3 extents{0}; // half the size on each axis

    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }
    bool contains(vec3 point) const {
        const vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// The point of the box nearest to `point`; `point` itself when it lies inside.
    vec3 closestPoint(vec3 point) const { return glm::clamp(point, min(), max()); }
    /// Grows the box to take `other` in as well.
    void encapsulate(const Bounds& other) {
        const vec3 lo = glm::min(min(), other.min());
        const vec3 hi = glm::max(max(), other.max());
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

} // namespace engine
