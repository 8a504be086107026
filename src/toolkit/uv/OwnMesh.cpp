/*
 * Gives a renderer its own mesh the first time one is needed: a mesh with a path is copied
 * attribute by attribute and swapped in, while other meshes are returned as they are.
 */
#include "toolkit/uv/OwnMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

std::shared_ptr<engine::Mesh> ownMesh(engine::MeshRenderer& renderer) {
    const std::shared_ptr<engine::Mesh>& shared = renderer.mesh();
    if (!shared || shared->path().empty()) return shared;
    auto copy = std::make_shared<engine::Mesh>();
    // The path is not carried over, since an empty path is what the test above takes as already
    // owned.
    copy->setName(shared->name() + " (Instance)");
    copy->setPositions({shared->positions().begin(), shared->positions().end()});
    copy->setNormals({shared->normals().begin(), shared->normals().end()});
    copy->setColors({shared->colors().begin(), shared->colors().end()});
    copy->setUvs({shared->uvs().begin(), shared->uvs().end()});
    copy->setIndices({shared->indices().begin(), shared->indices().end()});
    renderer.setMesh(copy);
    return copy;
}
