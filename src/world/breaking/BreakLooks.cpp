/*
 * Gives debris its look by swapping a renderer's mesh for a copy with other texture coordinates.
 * Both components go through one helper, which asks a shared cache keyed by source mesh, shape and
 * look, so equal requests share one mesh. The loaded mesh itself is never altered.
 */
#include "world/breaking/BreakLooks.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshVariants.h"

#include <map>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<const engine::Mesh*, UvFramesSelector::meshType, UvFrame::frameType>;

// Built on first use and shared by both components, which lets a generic and a named piece meet in
// the same copy.
engine::MeshVariants<Key>& copies() {
    static engine::MeshVariants<Key> cache;
    return cache;
}

/// `source` with the texture coordinates of that look: one copy for every piece in that look
/// while any is in use. `source` itself when the look's set was recorded for another mesh (it
/// would scramble it).
std::shared_ptr<engine::Mesh> looked(const std::shared_ptr<engine::Mesh>& source,
                                     UvFramesSelector::meshType shape, UvFrame::frameType look) {
    const UvFrameData& frame = UvFramesSelector::getFrame(shape, look);
    // There must be one coordinate pair per vertex: a set of 24 fits a mesh of 24 vertices, while
    // one of 30 leaves the piece in its loaded look.
    if (frame.uvs.size() != source->vertexCount()) return source;
    return copies().get(Key{source.get(), shape, look}, source, [&](const engine::Mesh& from) {
        auto copy = engine::copyOfMesh(from);
        copy->setName(
            from.name() + " (" +
            std::string(engine::EnumNames<UvFrame::frameType>::names.at(static_cast<size_t>(look))) + ")");
        copy->setUvs(frame.uvs);
        return copy;
    });
}

} // namespace

void BreakGeneric::awake() {
    if (auto* renderer = getComponentInChildren<engine::MeshRenderer>(true)) {
        m_renderer = renderer;
        m_source = renderer->mesh();
    }
}

// Starts from the mesh kept in awake, not from the one now shown. A piece lent as one look and
// then another therefore keeps the same cache key source, and copies are never made of copies.
void BreakGeneric::setColor(UvFrame::frameType _color) {
    engine::MeshRenderer* renderer = m_renderer.get();
    if (!renderer || !m_source) return;
    renderer->setMesh(looked(m_source, UvFramesSelector::meshType::defaultBreak, _color));
}

void BreakFrame::describe(engine::Fields& f) {
    f.add("myMeshType", myMeshType).add("myFrame", myFrame).add("m_mesh", m_mesh);
}

void BreakFrame::awake() {
    engine::MeshRenderer* renderer = m_mesh.get();
    // An assigned renderer wins; otherwise the first one found on the piece or below it is used.
    if (!renderer) renderer = getComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer || !renderer->mesh()) return;
    renderer->setMesh(looked(renderer->mesh(), myMeshType, myFrame));
}
