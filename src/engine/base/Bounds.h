/// An axis-aligned box in world or local space: the bounds of meshes, renderers and colliders.
#pragma once

#include "engine/base/Maths.h"

#include <algorithm>

namespace engine {

struct Bounds {
    vec3 center{0};
    vec3 extents{0}; // half the size on each axis; never negative

    static Bounds fromMinMax(vec3 min, vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }

    /// Grows to take in `point`.
    void encapsulate(vec3 point) { *this = fromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void encapsulate(const Bounds& other) {
        *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    /// Grows by `amount` in total on every axis (half on each side).
    void expand(float amount) { extents += vec3(amount * 0.5f); }

    /// Inclusive of the faces.
    bool contains(vec3 point) const {
        const vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool intersects(const Bounds& other) const {
        const vec3 d = glm::abs(other.center - center);
        const vec3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    vec3 closestPoint(vec3 point) const { return glm::clamp(point, min(), max()); }

    /// The axis-aligned box around this box moved by `matrix` (which may rotate and scale).
    Bounds transformed(const mat4& matrix) const {
        const vec3 c = vec3(matrix * vec4(center, 1));
        const glm::mat3 m(matrix);
        // Each world axis reaches as far as the absolute matrix row dotted with the extents.
        const vec3 e{
            std::abs(m[0][0]) * extents.x + std::abs(m[1][0]) * extents.y + std::abs(m[2][0]) * extents.z,
            std::abs(m[0][1]) * extents.x + std::abs(m[1][1]) * extents.y + std::abs(m[2][1]) * extents.z,
            std::abs(m[0][2]) * extents.x + std::abs(m[1][2]) * extents.y + std::abs(m[2][2]) * extents.z};
        return {c, e};
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace engine
