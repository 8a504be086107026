/// A collider of triangles: kept as triangles when static, wrapped in its convex hull when it
/// moves with a body (moving bodies cannot hold hollow shapes).
#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class MeshCollider : public Collider {
public:
    /// Local positions and three indices per triangle.
    void setTriangles(std::span<const vec3> positions, std::span<const uint32_t> indices);
    const std::vector<vec3>& positions() const { return m_positions; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    /// Always the hull, also when static.
    bool convex() const { return m_convex; }
    void setConvex(bool convex);

    void describe(Fields& fields) override;

protected:
    Shape makeShape(vec3 scale, bool forBody) const override;

private:
    std::vector<vec3> m_positions;
    std::vector<uint32_t> m_indices;
    bool m_convex = false;
};

} // namespace engine
