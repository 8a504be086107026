/// A renderer's mesh as its own copy, for changing one object's texture coordinates without
/// touching every object that shares the loaded mesh.
#pragma once

#include <memory>

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

/// The renderer's mesh, first replaced by a copy when it is one loaded by path (shared through
/// the resources cache). A mesh made at run time is taken to be the renderer's own already.
/// nullptr when the renderer has no mesh.
std::shared_ptr<engine::Mesh> ownMesh(engine::MeshRenderer& renderer);
