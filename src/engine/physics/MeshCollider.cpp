/*
 * Builds Bullet shapes from a triangle list: a convex hull for colliders that move with a body or
 * ask for one, a triangle mesh for the rest. `setTriangles` and `setConvex` store their input and
 * call `shapeChanged`, after which `makeShape` reads it again with the world scale applied to each
 * position.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/PhysicsScene.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <algorithm>

namespace engine {

using namespace physics;

namespace {

// Hulls are rounded by this much (world units); Bullet's default would swell small pieces.
constexpr float HullMargin = 0.01f;
// A hull fills about this share of its bounding box; used only to share out a body's mass.
constexpr float HullFill = 0.5f;

/// A triangle mesh shape that keeps its triangles with it.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles;
};
// `TriangleStore` comes first among the bases, so the triangles exist before the Bullet shape is
// built on them and outlive it on destruction. Bullet keeps only a pointer to them.
struct OwnedTriangleMeshShape final : TriangleStore, btBvhTriangleMeshShape {
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStore{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

} // namespace

void MeshCollider::setTriangles(std::span<const vec3> positions, std::span<const uint32_t> indices) {
    m_positions.assign(positions.begin(), positions.end());
    m_indices.assign(indices.begin(), indices.end());
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    m_convex = convex;
    shapeChanged();
}

void MeshCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("convex", m_convex);
}

// Returns an empty `Shape` when there is nothing to build from. The hull uses the positions alone
// and ignores the indices.
Collider::Shape MeshCollider::makeShape(vec3 scale, bool forBody) const {
    Shape shape;
    if (m_positions.empty()) return shape;
    if (forBody || m_convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (vec3 p : m_positions) {
            const vec3 scaled = p * scale;
            // `false` puts off the bounding box update, which is done once after the loop instead
            // of for each point.
            hull->addPoint(toBt(scaled), false);
            lo = glm::min(lo, scaled);
            hi = glm::max(hi, scaled);
        }
        hull->recalcLocalAabb();
        hull->setMargin(HullMargin);
        const vec3 size = hi - lo;
        // An estimate: scaled points spanning 2 x 1 x 1 count as 1 cubic unit.
        shape.volume = size.x * size.y * size.z * HullFill;
        shape.centroid = (lo + hi) * 0.5f;
        shape.shape = std::move(hull);
        return shape;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    // Drops an incomplete last triangle: 8 indices give 6.
    const size_t count = m_indices.size() / 3 * 3;
    for (size_t i = 0; i < count; i += 3) {
        // A triangle with an index outside the positions is left out, and the others are still
        // used.
        if (m_indices[i] >= m_positions.size() || m_indices[i + 1] >= m_positions.size() ||
            m_indices[i + 2] >= m_positions.size())
            continue;
        mesh->addTriangle(toBt(m_positions[m_indices[i]] * scale),
                          toBt(m_positions[m_indices[i + 1]] * scale),
                          toBt(m_positions[m_indices[i + 2]] * scale));
    }
    if (mesh->getNumTriangles() == 0) return shape;
    shape.shape = std::make_unique<OwnedTriangleMeshShape>(std::move(mesh));
    return shape;
}

} // namespace engine
