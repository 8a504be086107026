#include "world/breaking/BreakLooks.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/uv/OwnMesh.h"

namespace {
void putLook(engine::Mesh& mesh, UvFramesSelector::meshType shape, UvFrame::frameType look) {
    const UvFrameData& frame = UvFramesSelector::getFrame(shape, look);
    // A set recorded for another mesh would scramble it; the piece keeps its look then.
    if (frame.uvs.size() == mesh.vertexCount()) mesh.assignUvs(frame.uvs);
}
} // namespace

void BreakGeneric::awake() {
    if (auto* renderer = getComponentInChildren<engine::MeshRenderer>(true)) m_mesh = ownMesh(*renderer);
}

void BreakGeneric::setColor(UvFrame::frameType _color) {
    if (m_mesh) putLook(*m_mesh, UvFramesSelector::meshType::defaultBreak, _color);
}

void BreakFrame::describe(engine::Fields& f) {
    f.add("myMeshType", myMeshType).add("myFrame", myFrame).add("m_mesh", m_mesh);
}

void BreakFrame::awake() {
    engine::MeshRenderer* renderer = m_mesh.get();
    if (!renderer) renderer = getComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    if (auto mesh = ownMesh(*renderer)) putLook(*mesh, myMeshType, myFrame);
}
