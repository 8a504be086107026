/*
 * Keeps a mesh's vertex and index arrays in memory and copies them to GL buffers when the mesh is
 * bound for drawing. Setters replace an array and mark its bit in the GPU side's `dirty` mask
 * without calling GL, so they need no context. `MeshGpu::bind` later uploads just the marked
 * arrays and clears the mask. Bounds are lazy in the same way: a change of positions marks them
 * stale, and the next `bounds()` call measures them again unless a box was set by hand.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Log.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/MeshRecipe.h"

#include <algorithm>
#include <limits>

namespace engine {

Mesh::Mesh() : m_gpu(std::make_unique<MeshGpu>()) {}
Mesh::~Mesh() = default;

// Runs after the positions have been replaced or cleared. A box given through `setBounds` is not
// marked stale, so it outlives the change.
void Mesh::changed() {
    ++m_version;
    if (!m_boundsFixed) m_boundsStale = true;
    // A recipe mesh changed by hand no longer matches its coarse twin.
    m_recipe.reset();
    m_coarse.reset();
    m_coarseBuilt = false;
}

void Mesh::setPositions(std::vector<vec3> positions) {
    const size_t count = positions.size();
    const bool resized = count != m_positions.size();
    m_positions = std::move(positions);
    m_gpu->dirty |= MeshGpu::Positions;
    if (resized) {
        // The other arrays no longer fit: dropped, and the GPU side told they are gone.
        if (m_normals.size() != count) m_normals.clear();
        if (m_colors.size() != count) m_colors.clear();
        if (m_uvs.size() != count) m_uvs.clear();
        m_gpu->dirty |= MeshGpu::Normals | MeshGpu::Colors | MeshGpu::Uvs;
    }
    changed();
}

// The length is not checked here, so normals may be set before or after the positions:
// `setPositions` keeps an array that already has the new count, and `upload` treats one of another
// length as absent.
void Mesh::setNormals(std::vector<vec3> normals) {
    m_normals = std::move(normals);
    m_gpu->dirty |= MeshGpu::Normals;
}

void Mesh::setColors(std::vector<Color> colors) {
    m_colors = std::move(colors);
    m_gpu->dirty |= MeshGpu::Colors;
}

void Mesh::setUvs(std::vector<vec2> uvs) {
    m_uvs = std::move(uvs);
    m_gpu->dirty |= MeshGpu::Uvs;
}

void Mesh::setIndices(std::vector<uint32_t> indices) {
    // Indices are checked against the positions held now, so the positions must be set first. A
    // refused list leaves the earlier indices in place.
    const auto beyond =
        std::find_if(indices.begin(), indices.end(), [this](uint32_t i) { return i >= m_positions.size(); });
    if (beyond != indices.end()) {
        log::error("mesh '{}': index {} is past its {} vertices", name(), *beyond, m_positions.size());
        return;
    }
    if (indices.size() % 3 != 0)
        log::warning("mesh '{}': {} indices is not whole triangles", name(), indices.size());
    // One past the highest index, which is the least number of vertices these indices need: {0, 1,
    // 2, 2, 1, 3} gives 4, and an empty list gives 0.
    m_indexLimit = indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end()) + 1;
    m_indices = std::move(indices);
    m_gpu->dirty |= MeshGpu::Indices;
}

void Mesh::assignPositions(std::span<const vec3> positions) {
    const size_t count = positions.size();
    if (count != m_positions.size()) {
        setPositions(std::vector<vec3>(positions.begin(), positions.end()));
        return;
    }
    // With an equal count the values go into the storage already there, so a mesh animated every
    // frame does not allocate for its positions.
    std::copy(positions.begin(), positions.end(), m_positions.begin());
    m_gpu->dirty |= MeshGpu::Positions;
    changed();
}

void Mesh::assignColors(std::span<const Color> colors) {
    m_colors.assign(colors.begin(), colors.end());
    m_gpu->dirty |= MeshGpu::Colors;
}

void Mesh::assignUvs(std::span<const vec2> uvs) {
    m_uvs.assign(uvs.begin(), uvs.end());
    m_gpu->dirty |= MeshGpu::Uvs;
}

void Mesh::clear() {
    m_positions.clear();
    m_normals.clear();
    m_colors.clear();
    m_uvs.clear();
    m_indices.clear();
    m_indexLimit = 0;
    m_gpu->dirty = MeshGpu::All;
    changed();
}

IndexFormat Mesh::indexFormat() const {
    // With 65535 vertices the highest index is 65534, which still fits 16 bits; from 65536
    // vertices on, the wanted format is overruled.
    if (m_positions.size() > std::numeric_limits<uint16_t>::max()) return IndexFormat::UInt32;
    return m_wantedFormat;
}

// Normals are overwritten, not averaged: a vertex shared by several triangles keeps that of the
// last one with an area. For a quad of {0, 1, 2, 0, 2, 3}, corners 0 and 2 take the second
// triangle's. Vertices that no such triangle uses keep the default (0, 1, 0).
void Mesh::recalculateNormals() {
    std::vector<vec3> normals(m_positions.size(), vec3{0, 1, 0});
    // Written as `i + 2 < size` because the size is unsigned: `size - 2` would wrap round on an
    // empty list. One or two leftover indices are skipped.
    for (size_t i = 0; i + 2 < m_indices.size(); i += 3) {
        const vec3 a = m_positions[m_indices[i]];
        const vec3 b = m_positions[m_indices[i + 1]];
        const vec3 c = m_positions[m_indices[i + 2]];
        // Clockwise seen from the front in a left-handed space: this cross points out.
        const vec3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        if (length <= 0) continue;
        for (int k = 0; k < 3; ++k)
            normals[m_indices[i + k]] = n / length;
    }
    setNormals(std::move(normals));
}

Bounds Mesh::bounds() const {
    if (m_boundsStale) {
        m_boundsStale = false;
        if (m_positions.empty()) {
            m_bounds = {};
        } else {
            vec3 lo = m_positions[0], hi = m_positions[0];
            for (const vec3& p : m_positions) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            m_bounds = Bounds::fromMinMax(lo, hi);
        }
    }
    return m_bounds;
}

// Pins the box: later position changes leave it alone until `recalculateBounds` gives it up.
void Mesh::setBounds(Bounds bounds) {
    m_bounds = bounds;
    m_boundsFixed = true;
    m_boundsStale = false;
    ++m_version;
}

// Measures nothing itself; the next `bounds()` call does the work, so several calls in a row cost
// one pass over the positions.
void Mesh::recalculateBounds() {
    m_boundsFixed = false;
    m_boundsStale = true;
    ++m_version;
}

// ---- GPU side -----------------------------------------------------------------------------------

namespace {

template <class T> void fill(gpu::Buffer& buffer, GLenum target, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer.get());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

} // namespace

// The mesh's vertex array must already be bound, as `bind` sees to: GL records the index buffer
// binding and the attribute layout in whichever vertex array is current.
void MeshGpu::upload(const Mesh& mesh, uint8_t what) {
    const GLenum usage = mesh.isDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const size_t count = mesh.vertexCount();
    if (what & Positions) fill(m_positions, GL_ARRAY_BUFFER, mesh.positions(), usage);
    if (what & Normals) {
        m_hasNormals = mesh.normals().size() == count && count > 0;
        if (m_hasNormals) fill(m_normals, GL_ARRAY_BUFFER, mesh.normals(), usage);
    }
    if (what & Colors) {
        m_hasColors = mesh.colors().size() == count && count > 0;
        if (m_hasColors) {
            // Eight bits a channel is plenty for vertex colours and a quarter of the bandwidth.
            std::vector<uint8_t> bytes(count * 4);
            for (size_t i = 0; i < count; ++i) {
                const Color c = glm::clamp(mesh.colors()[i], 0.0f, 1.0f);
                for (int k = 0; k < 4; ++k)
                    bytes[i * 4 + k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
            }
            fill(m_colors, GL_ARRAY_BUFFER, std::span<const uint8_t>(bytes), usage);
        }
    }
    if (what & Uvs) {
        m_hasUvs = mesh.uvs().size() == count && count > 0;
        if (m_hasUvs) fill(m_uvs, GL_ARRAY_BUFFER, mesh.uvs(), usage);
    }
    if (what & Indices) {
        if (mesh.indexFormat() == IndexFormat::UInt16) {
            std::vector<uint16_t> shorts(mesh.indices().begin(), mesh.indices().end());
            fill(m_indices, GL_ELEMENT_ARRAY_BUFFER, std::span<const uint16_t>(shorts), usage);
            indexType = GL_UNSIGNED_SHORT;
        } else {
            fill(m_indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices(), usage);
            indexType = GL_UNSIGNED_INT;
        }
    }

    // Attribute layout lives in the vertex array; it only changes with what is present.
    auto attribute = [](GLuint slot, gpu::Buffer& buffer, bool present, GLint size, GLenum type,
                        GLboolean norm) {
        if (!present) {
            glDisableVertexAttribArray(slot);
            return;
        }
        // `glVertexAttribPointer` takes its data from the buffer bound to GL_ARRAY_BUFFER at that
        // moment, so this bind has to come first.
        glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, type, norm, 0, nullptr);
    };
    attribute(PositionSlot, m_positions, true, 3, GL_FLOAT, GL_FALSE);
    attribute(NormalSlot, m_normals, m_hasNormals, 3, GL_FLOAT, GL_FALSE);
    // GL_TRUE makes the shader read the bytes as fractions, 255 as 1.0, which undoes the scaling
    // done on upload.
    attribute(ColorSlot, m_colors, m_hasColors, 4, GL_UNSIGNED_BYTE, GL_TRUE);
    attribute(UvSlot, m_uvs, m_hasUvs, 2, GL_FLOAT, GL_FALSE);
}

// On false nothing has been bound or uploaded and the dirty bits are kept, so a mesh changed while
// there is no context is uploaded at a later bind.
bool MeshGpu::bind(const Mesh& mesh) {
    if (!gpu::available() || !mesh.drawable()) return false;
    // Must come before the test of `dirty`: buffers made in a new context start empty, even for
    // arrays that have not changed since the last upload.
    if (m_generation != gpu::generation()) {
        dirty = All; // a new context: everything again
        m_generation = gpu::generation();
    }
    glBindVertexArray(m_vertexArray.get());
    if (dirty) {
        upload(mesh, dirty);
        dirty = 0;
    }
    // Missing arrays read these constants (global state, so set for every draw).
    if (!m_hasNormals) glVertexAttrib3f(NormalSlot, 0, 1, 0);
    if (!m_hasColors) glVertexAttrib4f(ColorSlot, 1, 1, 1, 1);
    if (!m_hasUvs) glVertexAttrib2f(UvSlot, 0, 0);
    return true;
}

} // namespace engine
