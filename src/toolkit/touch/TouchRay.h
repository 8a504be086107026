/// The touch layer's one question to physics: which object a ray meets first.
#pragma once

#include "engine/base/Ray.h"
#include "engine/scene/Object.h"

/// The object of the nearest collider on `mask` that the ray meets within `maxDistance`, or nullptr.
engine::Object* firstObjectHit(const engine::Ray& ray, float maxDistance, engine::LayerMask mask);
/// The same without a distance limit, on the layers that take part in ray casts by default.
engine::Object* firstObjectHit(const engine::Ray& ray);
