/*
 * Follows renderer to shared material to main texture, stopping with nullptr when there is no
 * material.
 */
#include "toolkit/buttons/ButtonRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

std::shared_ptr<engine::Texture> mainTextureOf(const engine::MeshRenderer& renderer) {
    const std::shared_ptr<engine::Material>& material = renderer.sharedMaterial();
    return material ? material->mainTexture() : nullptr;
}
