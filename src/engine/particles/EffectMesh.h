/// The drawing end of particle systems and trails: a run-time mesh shown by a `MeshRenderer` on
/// the effect's own object, refilled every frame from geometry built in world space.
///
/// The renderer draws with its object's transform, so the world-space vertices are moved into
/// the object's space on the way in. One mesh may carry the geometry of several effects that
/// share a material (one draw call); the others then draw nothing but keep their own bounds, so
/// that culling and visibility notices still see where their particles are.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Object;

/// Vertices and triangles in world space, gathered for one draw.
struct EffectGeometry {
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<Color> colors;
    std::vector<vec2> uvs;
    std::vector<uint32_t> indices;

    size_t vertexCount() const { return positions.size(); }
    bool empty() const { return indices.empty(); }
    void clear();
    /// Room for `vertices` more vertices and `indexCount` more indices.
    void reserveMore(size_t vertices, size_t indexCount);
    /// The box around the vertices from `firstVertex` on; nothing when there are none.
    std::optional<Bounds> boundsFrom(size_t firstVertex) const;
};

/// `m` × `v`, spelt out: the per-vertex loops stay inline where the library's operator may not.
inline vec3 times(const glm::mat3& m, vec3 v) {
    return m[0] * v.x + m[1] * v.y + m[2] * v.z;
}
inline vec3 timesPoint(const mat4& m, vec3 v) {
    return vec3(m[0]) * v.x + vec3(m[1]) * v.y + vec3(m[2]) * v.z + vec3(m[3]);
}

/// The axes of the camera that billboards and ribbons turn to face.
struct EffectView {
    vec3 eye{0, 0, -10};
    vec3 right{1, 0, 0};
    vec3 up{0, 1, 0};
    vec3 forward{0, 0, 1};
};

class EffectMesh {
public:
    EffectMesh();
    ~EffectMesh();
    EffectMesh(const EffectMesh&) = delete;
    EffectMesh& operator=(const EffectMesh&) = delete;

    /// The renderer drawn through: the one content names (or a copied object brought along),
    /// else the one `attach` adds. The owner lists it in its `describe`.
    Ref<MeshRenderer>& rendererField() { return m_renderer; }
    MeshRenderer* renderer() const;
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }

    /// The material drawn with: the renderer's shared one once there is a renderer, else the
    /// one content chose (listed by the owner's `describe` through `materialField`).
    std::shared_ptr<Material> material() const;
    /// Kept for `attach`, and handed to the renderer at once when there is one.
    void setMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material>& materialField() { return m_material; }

    /// Finds the renderer, or adds one to `object`, and gives it this mesh; the chosen material,
    /// when set, becomes its shared material.
    void attach(Object& object);
    /// Removes the renderer again if `attach` added it.
    void detach();

    /// Shows `world` in full, moved into the renderer's object space.
    void show(const EffectGeometry& world);
    /// Draws nothing; the mesh keeps `worldBounds` (or a point at the object) as its bounds.
    void showNothing(const std::optional<Bounds>& worldBounds);

private:
    Ref<MeshRenderer> m_renderer;
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    bool m_added = false;
};

} // namespace engine
