/*
 * Replaces the texture coordinates on the mesh that ownMesh returns; without a renderer or mesh
 * nothing changes.
 */
#include "toolkit/motion/SingleMeshFrame.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/uv/OwnMesh.h"

void SingleMeshFrame::awake() {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (const std::shared_ptr<engine::Mesh> mesh = ownMesh(*renderer)) mesh->setUvs(uv);
}
