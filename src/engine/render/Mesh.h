/// Triangles to draw: positions with optional normals, colours and texture coordinates, loaded
/// from a model recipe (".mesh.yaml") or built and changed at run time.
///
/// Arrays are set whole; each set marks that array for upload, which happens lazily when the mesh
/// is next drawn, so a run-time mesh rebuilt every frame uploads only what changed. Triangles
/// are wound clockwise seen from their front (the engine's space is left-handed).
#pragma once

#include "engine/base/Bounds.h"
#include "engine/resources/Resource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct MeshRecipe;
struct MeshGpu;

enum class IndexFormat { UInt16, UInt32 };

class Mesh : public Resource {
public:
    Mesh();
    ~Mesh() override;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// A mesh of the recipe's parts merged into one.
    static std::shared_ptr<Mesh> fromRecipe(const MeshRecipe& recipe);

    /// How fine a recipe's detail may be (world units, at the mesh's own scale) and still be left
    /// out of its `coarse` twin: bevels that narrow, and curves that stray no further from a
    /// circle when given fewer sides.
    static constexpr float CoarseDetail = 0.045f;
    /// The same recipe without detail finer than `CoarseDetail`, for drawing the mesh far away;
    /// null when it is not from a recipe or that would save little. Built on the first call.
    Mesh* coarse() const;

    // ---- arrays ---------------------------------------------------------------------------------
    /// Setting positions to another length drops normals, colours and uvs that no longer fit
    /// (they must be set again); indices are kept, so set them after the vertices.
    void setPositions(std::vector<vec3> positions);
    void setNormals(std::vector<vec3> normals);
    void setColors(std::vector<Color> colors);
    void setUvs(std::vector<vec2> uvs);
    /// Three per triangle. Indices at or past the vertex count are refused (logged, nothing set).
    void setIndices(std::vector<uint32_t> indices);
    /// Everything gone: no vertices, no triangles.
    void clear();
    /// The same as the setters above, copying into the mesh's own arrays: a layer rewritten every
    /// frame at the same length allocates nothing.
    void assignPositions(std::span<const vec3> positions);
    void assignColors(std::span<const Color> colors);
    void assignUvs(std::span<const vec2> uvs);

    std::span<const vec3> positions() const { return m_positions; }
    std::span<const vec3> normals() const { return m_normals; }
    std::span<const Color> colors() const { return m_colors; }
    std::span<const vec2> uvs() const { return m_uvs; }
    std::span<const uint32_t> indices() const { return m_indices; }
    size_t vertexCount() const { return m_positions.size(); }
    size_t indexCount() const { return m_indices.size(); }
    size_t triangleCount() const { return m_indices.size() / 3; }
    /// Has triangles, all of whose indices name a vertex (false after shrinking the positions
    /// under the old indices, until they are set again).
    bool drawable() const { return !m_indices.empty() && m_indexLimit <= m_positions.size(); }

    /// 16-bit indices unless there are more vertices than they can name (or 32 is asked for).
    IndexFormat indexFormat() const;
    void setIndexFormat(IndexFormat format) { m_wantedFormat = format; }

    /// Flat normals: every triangle's vertices get its face normal (shared vertices get the last).
    void recalculateNormals();

    // ---- bounds ---------------------------------------------------------------------------------
    /// The box around the positions, kept up to date, unless `setBounds` fixed it.
    Bounds bounds() const;
    /// Fixes the bounds (a sprite layer that moves every frame sets a huge box once).
    void setBounds(Bounds bounds);
    /// Back to bounds computed from the positions.
    void recalculateBounds();

    /// A hint that the arrays change often (each frame); they are then streamed rather than kept.
    void markDynamic() { m_dynamic = true; }
    bool isDynamic() const { return m_dynamic; }

    /// Bumps on every change of positions or bounds; lets renderers cache their world bounds.
    uint32_t version() const { return m_version; }

    /// The GPU side; internal to the renderer.
    MeshGpu& gpu() const { return *m_gpu; }

private:
    void changed();

    std::vector<vec3> m_positions;
    std::vector<vec3> m_normals;
    std::vector<Color> m_colors;
    std::vector<vec2> m_uvs;
    std::vector<uint32_t> m_indices;
    size_t m_indexLimit = 0; // the largest index plus one
    IndexFormat m_wantedFormat = IndexFormat::UInt16;
    bool m_dynamic = false;
    bool m_boundsFixed = false;
    mutable bool m_boundsStale = true;
    mutable Bounds m_bounds;
    uint32_t m_version = 0;
    std::unique_ptr<MeshGpu> m_gpu;
    std::shared_ptr<const MeshRecipe> m_recipe;
    mutable std::shared_ptr<Mesh> m_coarse;
    mutable bool m_coarseBuilt = false;
};

} // namespace engine
