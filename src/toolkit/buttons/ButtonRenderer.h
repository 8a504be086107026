/// What the 3D buttons read of their renderer, kept in a file of its own so that the buttons'
/// header needs neither the drawing nor the clip headers.
#pragma once

#include <memory>

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

/// The main texture of the renderer's material; nullptr without a material or texture.
std::shared_ptr<engine::Texture> mainTextureOf(const engine::MeshRenderer& renderer);
