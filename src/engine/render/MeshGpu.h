/// The GPU side of a mesh: its buffers and what must be uploaded before the next draw.
/// Internal to the renderer.
#pragma once

#include "engine/render/Gpu.h"

#include <cstdint>

namespace engine {

class Mesh;

/// Attribute slots every shader of the engine uses.
enum AttributeSlot : GLuint { PositionSlot = 0, NormalSlot = 1, ColorSlot = 2, UvSlot = 3 };

struct MeshGpu {
    enum Dirty : uint8_t { Positions = 1, Normals = 2, Colors = 4, Uvs = 8, Indices = 16, All = 31 };

    /// Binds the mesh for drawing, uploading the arrays that changed. False when it cannot be
    /// drawn (no GL, nothing in it).
    bool bind(const Mesh& mesh);
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT, as last uploaded.
    GLenum indexType = GL_UNSIGNED_SHORT;

    uint8_t dirty = All;

private:
    void upload(const Mesh& mesh, uint8_t what);

    gpu::VertexArray m_vertexArray;
    gpu::Buffer m_positions, m_normals, m_colors, m_uvs, m_indices;
    uint32_t m_generation = 0;
    bool m_hasNormals = false, m_hasColors = false, m_hasUvs = false;
};

} // namespace engine
