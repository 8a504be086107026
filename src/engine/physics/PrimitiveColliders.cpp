/*
 * Turns sizes in local units and the object's world scale into Bullet shapes, each with its offset
 * and volume. The setters store a value and call shapeChanged(); makeShape() later works out the
 * scaled shape from the stored values. Small floors keep zero sizes from giving empty shapes.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/physics/PhysicsScene.h"

#include <algorithm>

namespace engine {

using namespace physics;

namespace {

// Bullet rounds convex shapes by a margin inside their surface; thin ones need a thinner one.
constexpr float DefaultMargin = 0.04f;

float largest(vec3 v) {
    return std::max({v.x, v.y, v.z});
}

} // namespace

// ---- the shared centre ---------------------------------------------------------------------------

void PrimitiveCollider::setCenter(vec3 center) {
    m_center = center;
    shapeChanged();
}

void PrimitiveCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("center", m_center);
}

// ---- box ----------------------------------------------------------------------------------------

void BoxCollider::setSize(vec3 size) {
    m_size = glm::abs(size);
    shapeChanged();
}

void BoxCollider::describe(Fields& fields) {
    PrimitiveCollider::describe(fields);
    fields.add("size", m_size);
}

Collider::Shape BoxCollider::makeShape(vec3 scale, bool) const {
    // Mirroring scales are made positive, and a flat box keeps some thickness: size (2, 0, 2) at
    // scale 1 gives half extents (1, 0.0001, 1).
    const vec3 half = glm::max(glm::abs(m_size * scale) * 0.5f, vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // At most a fifth of the thinnest half extent: 0.1 gives a margin of 0.02, while 0.5 would
    // give 0.1 and is held at 0.04.
    box->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z}) * 0.2f));
    Shape shape;
    shape.shape = std::move(box);
    shape.offset = offset(scale);
    shape.volume = 8 * half.x * half.y * half.z;
    return shape;
}

// ---- sphere -------------------------------------------------------------------------------------

void SphereCollider::setRadius(float radius) {
    m_radius = std::abs(radius);
    shapeChanged();
}

void SphereCollider::describe(Fields& fields) {
    PrimitiveCollider::describe(fields);
    fields.add("radius", m_radius);
}

Collider::Shape SphereCollider::makeShape(vec3 scale, bool) const {
    // A Bullet sphere cannot be stretched, so uneven scales take the largest factor: radius 0.5 at
    // scale (1, 3, 2) becomes 1.5.
    const float r = std::max(m_radius * largest(glm::abs(scale)), 1e-4f);
    Shape shape;
    shape.shape = std::make_unique<btSphereShape>(r);
    shape.offset = offset(scale);
    shape.volume = 4.0f / 3.0f * Pi * r * r * r;
    return shape;
}

// ---- capsule ------------------------------------------------------------------------------------

void CapsuleCollider::setRadius(float radius) {
    m_radius = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    m_height = std::abs(height);
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
    m_direction = axis;
    shapeChanged();
}

void CapsuleCollider::describe(Fields& fields) {
    PrimitiveCollider::describe(fields);
    fields.add("radius", m_radius);
    fields.add("height", m_height);
    fields.add("direction", m_direction);
}

Collider::Shape CapsuleCollider::makeShape(vec3 scale, bool) const {
    const vec3 s = glm::abs(scale);
    // Relies on the enumerators X, Y, Z being 0, 1, 2, the component indices of a vector.
    const int axis = int(m_direction);
    const float along = s[axis];
    // The two other axes, wrapping round: for Y (1) they are Z (2) and X (0). The cross-section
    // stays round, so the larger factor wins.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(m_radius * across, 1e-4f);
    // Bullet wants the length between the centres of the end spheres, so both caps come off:
    // height 2 and radius 0.5 leave 1. A height of 0.6 would leave -0.4, is held at 0 and gives a
    // sphere.
    const float core = std::max(m_height * along - 2 * r, 0.0f);
    Shape shape;
    switch (m_direction) {
    case Axis::X:
        shape.shape = std::make_unique<btCapsuleShapeX>(r, core);
        break;
    case Axis::Y:
        shape.shape = std::make_unique<btCapsuleShape>(r, core);
        break;
    case Axis::Z:
        shape.shape = std::make_unique<btCapsuleShapeZ>(r, core);
        break;
    }
    shape.offset = offset(scale);
    // The cylinder, plus two half spheres that make one whole.
    shape.volume = Pi * r * r * core + 4.0f / 3.0f * Pi * r * r * r;
    return shape;
}

} // namespace engine
