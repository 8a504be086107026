/// What the 3D buttons read of their renderer, kept in a file of its own. Trap: the drawing and
/// the clip services both name an enum `engine::WrapMode`, so one file cannot include the
/// material and the clip player together.
#pragma once

#include <memory>

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

/// The main texture of the renderer's material; nullptr without a material or texture.
std::shared_ptr<engine::Texture> mainTextureOf(const engine::MeshRenderer& renderer);
