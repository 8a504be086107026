/*
 * Turns world-space effect geometry into a mesh in the space of the object that draws it. A
 * renderer has to be there first, named beforehand or added by `attach`, since `show` and
 * `showNothing` return without one. After that, one of the two refills or empties the mesh, and
 * `detach` takes an added renderer away.
 */
#include "engine/particles/EffectMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

void EffectGeometry::clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
}

void EffectGeometry::reserveMore(size_t vertices, size_t indexCount) {
    // Doubling: a batch reserves once per effect, and exact growth would copy it all each time.
    auto grow = [](auto& v, size_t more) {
        // With 90 of 100 places used, 20 more need 110 and reserve 200; a need beyond the doubled
        // capacity is reserved as it is.
        if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, 2 * v.capacity()));
    };
    grow(positions, vertices);
    grow(normals, vertices);
    grow(colors, vertices);
    grow(uvs, vertices);
    grow(indices, indexCount);
}

// Given the vertex count from before an effect was appended, this yields that effect's own box
// within a shared batch, provided nothing was appended after it.
std::optional<Bounds> EffectGeometry::boundsFrom(size_t firstVertex) const {
    if (firstVertex >= positions.size()) return std::nullopt;
    vec3 lo = positions[firstVertex], hi = lo;
    for (size_t i = firstVertex + 1; i < positions.size(); ++i) {
        lo = glm::min(lo, positions[i]);
        hi = glm::max(hi, positions[i]);
    }
    return Bounds::fromMinMax(lo, hi);
}

EffectMesh::EffectMesh() : m_mesh(std::make_shared<Mesh>()) {
    m_mesh->markDynamic();
}

EffectMesh::~EffectMesh() = default;

MeshRenderer* EffectMesh::renderer() const {
    return m_renderer.get();
}

std::shared_ptr<Material> EffectMesh::material() const {
    if (const MeshRenderer* r = renderer()) return r->sharedMaterial();
    return m_material;
}

void EffectMesh::setMaterial(std::shared_ptr<Material> material) {
    m_material = material;
    if (MeshRenderer* r = renderer()) r->setSharedMaterial(std::move(material));
}

void EffectMesh::attach(Object& object) {
    MeshRenderer* r = m_renderer.get();
    if (!r) {
        r = object.addComponent<MeshRenderer>();
        m_renderer = r;
        // Tells `detach` to destroy this renderer; one that was named beforehand is let go but not
        // destroyed.
        m_added = true;
    }
    r->setMesh(m_mesh);
    if (m_material) r->setSharedMaterial(m_material);
}

void EffectMesh::detach() {
    if (m_added) destroy(m_renderer.get());
    m_renderer.reset();
    m_added = false;
}

void EffectMesh::show(const EffectGeometry& world) {
    MeshRenderer* r = m_renderer.get();
    if (!r) return;
    const mat4 toLocal = r->transform().worldToLocal();
    // Normals need the inverse transpose to stay perpendicular under uneven scale: for an object
    // stretched to 2 along x, toLocal halves x while a normal's x is doubled, before its length is
    // brought back to 1.
    const glm::mat3 normalToLocal = glm::transpose(glm::inverse(glm::mat3(toLocal)));
    const size_t count = world.vertexCount();
    std::vector<vec3> positions(count);
    std::vector<vec3> normals(count);
    vec3 lo{0}, hi{0};
    for (size_t i = 0; i < count; ++i) {
        const vec3 p = timesPoint(toLocal, world.positions[i]);
        positions[i] = p;
        // Starting from the first vertex keeps the origin out of the box; without vertices the box
        // stays a point at the object.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
        const vec3 n = times(normalToLocal, world.normals[i]);
        const float length = glm::length(n);
        // A normal without length would divide by zero, so it points up instead.
        normals[i] = length > 0 ? n / length : vec3{0, 1, 0};
    }
    m_mesh->setPositions(std::move(positions));
    m_mesh->setNormals(std::move(normals));
    m_mesh->setColors(world.colors);
    m_mesh->setUvs(world.uvs);
    m_mesh->setIndices(world.indices);
    m_mesh->setBounds(Bounds::fromMinMax(lo, hi)); // known already: spares the mesh a second pass
}

void EffectMesh::showNothing(const std::optional<Bounds>& worldBounds) {
    MeshRenderer* r = m_renderer.get();
    if (!r) return;
    if (m_mesh->vertexCount() > 0 || m_mesh->indexCount() > 0) m_mesh->clear();
    m_mesh->setBounds(worldBounds ? worldBounds->transformed(r->transform().worldToLocal()) : Bounds{});
}

} // namespace engine
