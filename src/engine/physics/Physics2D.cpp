/*
 * Answers point and circle queries by walking one shared list of enabled 2D colliders. Enabling a
 * collider appends it and disabling removes it, so list order decides which one the single-result
 * queries return. Each query tests the layer mask first and then asks the shape itself through its
 * virtual overlap test. The list holds plain pointers and owns nothing, so a collider has to be
 * disabled before it is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled 2D colliders in the order they were enabled.
std::vector<Collider2D*>& registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// Bit n of the mask stands for layer n: a collider on layer 2 passes mask 4 (binary 100) and fails
// mask 3.
bool onLayers(const Collider2D& c, LayerMask mask) {
    return (mask >> c.object().layer()) & 1u;
}

/// The world point on the object's XY plane, in the object's local frame (z dropped).
vec2 toLocal(const Transform& t, vec2 world) {
    return vec2(t.inverseTransformPoint(vec3(world, t.position().z)));
}

} // namespace

void Collider2D::describe(Fields& fields) {
    fields.add("offset", m_offset);
    fields.add("isTrigger", m_isTrigger);
}

void Collider2D::onEnable() {
    registry().push_back(this);
}

void Collider2D::onDisable() {
    std::erase(registry(), this);
}

void BoxCollider2D::describe(Fields& fields) {
    Collider2D::describe(fields);
    fields.add("size", m_size);
}

bool BoxCollider2D::overlapsPoint(vec2 point) const {
    // Edges count as inside: size (2, 1) with offset (1, 0) covers local x from 0 to 2 and y from
    // -0.5 to 0.5.
    const vec2 d = glm::abs(toLocal(transform(), point) - offset());
    return d.x <= m_size.x * 0.5f && d.y <= m_size.y * 0.5f;
}

bool BoxCollider2D::overlapsCircle(vec2 center, float radius) const {
    // Nearest point of the box to the circle's centre, worked out locally, measured in the world.
    const Transform& t = transform();
    const vec2 local = toLocal(t, center);
    const vec2 half = m_size * 0.5f;
    // For a box that is not tilted out of the XY plane, a centre inside it is its own nearest
    // point, so the distance comes out as 0.
    const vec2 nearest = glm::clamp(local, offset() - half, offset() + half);
    const vec2 world = vec2(t.transformPoint(vec3(nearest, 0)));
    return glm::length(world - center) <= radius;
}

void CircleCollider2D::describe(Fields& fields) {
    Collider2D::describe(fields);
    fields.add("radius", m_radius);
}

bool CircleCollider2D::overlapsPoint(vec2 point) const {
    return overlapsCircle(point, 0);
}

bool CircleCollider2D::overlapsCircle(vec2 center, float radius) const {
    const Transform& t = transform();
    const vec3 scale = glm::abs(t.lossyScale());
    // The larger scale wins: scale (2, 3) turns radius 0.5 into 1.5.
    const float r = m_radius * std::max(scale.x, scale.y);
    const vec2 middle = vec2(t.transformPoint(vec3(offset(), 0)));
    return glm::length(center - middle) <= r + radius;
}

Collider2D* Physics2D::overlapPoint(vec2 point, LayerMask mask) {
    for (Collider2D* c : registry())
        if (onLayers(*c, mask) && c->overlapsPoint(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(vec2 point, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : registry())
        if (onLayers(*c, mask) && c->overlapsPoint(point)) found.push_back(c);
    return found;
}

Collider2D* Physics2D::overlapCircle(vec2 center, float radius, LayerMask mask) {
    for (Collider2D* c : registry())
        if (onLayers(*c, mask) && c->overlapsCircle(center, radius)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : registry())
        if (onLayers(*c, mask) && c->overlapsCircle(center, radius)) found.push_back(c);
    return found;
}

} // namespace engine
