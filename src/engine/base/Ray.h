/// A half-line from an origin along a unit direction: what a camera casts through a screen point.
#pragma once

#include "engine/base/Maths.h"

namespace engine {

struct Ray {
    Ray() = default;
    /// `direction` need not be of unit length; it is normalised here (a zero one points along +z).
    Ray(vec3 origin, vec3 direction)
        : origin(origin),
          direction(glm::dot(direction, direction) > 0 ? glm::normalize(direction) : vec3{0, 0, 1}) {}

    /// The point `distance` world units along the ray.
    vec3 point(float distance) const { return origin + direction * distance; }

    vec3 origin{0};
    vec3 direction{0, 0, 1};
};

} // namespace engine
