/*
 * Casts a ray into the physics scene and reduces the result to the object that owns the collider,
 * with nullptr standing for a miss.
 */
#include "toolkit/touch/TouchRay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

engine::Object* firstObjectHit(const engine::Ray& ray, float maxDistance, engine::LayerMask mask) {
    const auto hit = engine::Physics::raycast(ray.origin, ray.direction, maxDistance, mask);
    return hit && hit->collider ? &hit->collider->object() : nullptr;
}

engine::Object* firstObjectHit(const engine::Ray& ray) {
    return firstObjectHit(ray, engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers);
}
