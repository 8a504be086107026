/// Builds flat-shaded meshes face by face and shape by shape: the workshop behind model recipes,
/// also at hand for meshes made at run time.
///
/// Faces gather into a part; `endPart` colours the part (with its gradient), moves it by its
/// transform and adds it to the mesh. Faces may come in either winding: each is turned to face
/// the `outward` direction given with it.
#pragma once

#include "engine/base/Maths.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Mesh;

class MeshBuilder {
public:
    /// Starts a part (ending any open one): its faces get `color`, darkened towards the part's
    /// bottom by `gradient` (0..1), and are moved by `transform`.
    void beginPart(const mat4& transform, Color color, float gradient = 0);
    void endPart();

    /// A flat convex polygon (three or more points).
    void addFace(std::span<const vec3> polygon, vec3 outward);
    void addTriangle(vec3 a, vec3 b, vec3 c, vec3 outward);

    // Shapes, centred on the part's origin.
    void addBox(vec3 size, float bevel);
    void addCylinder(float radius, float height, int sides, float bevel);
    void addSphere(float radius, int rings, int segments);
    /// `profile` is (radius, y) from bottom to top; ends off the axis are closed with flat caps.
    void addLathe(std::span<const vec2> profile, int sides);
    /// `outline` is a simple polygon in x, y (either winding, may be concave), pushed along z.
    void addExtrusion(std::span<const vec2> outline, float depth, float bevel);

    size_t triangleCount() const { return m_indices.size() / 3 + m_partIndices.size() / 3; }

    /// Everything so far as a mesh (the open part included).
    std::shared_ptr<Mesh> build();

private:
    struct PartVertex {
        vec3 position;
        vec3 normal;
    };

    std::vector<PartVertex> m_part;
    std::vector<uint32_t> m_partIndices;
    mat4 m_transform{1};
    Color m_color{1};
    float m_gradient = 0;

    std::vector<vec3> m_positions;
    std::vector<vec3> m_normals;
    std::vector<Color> m_colors;
    std::vector<vec2> m_uvs;
    std::vector<uint32_t> m_indices;
};

} // namespace engine
