#include "engine/render/RenderRegistration.h"

#include "engine/base/Log.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"

#include <fmt/format.h>

namespace engine {

void registerRenderComponents() {
    ComponentTypes::add<Camera>("Camera");
    ComponentTypes::add<MeshRenderer>("MeshRenderer");
    ComponentTypes::add<Light>("Light");
    ComponentTypes::add<AmbientLight>("AmbientLight");
}

void registerRenderResources() {
    Resources::addLoader<Texture>({".png"}, [](const LoadRequest& request) -> std::shared_ptr<Resource> {
        return Texture::fromPng(request.file);
    });
    Resources::addLoader<Mesh>({".mesh.yaml"}, [](const LoadRequest& request) -> std::shared_ptr<Resource> {
        MeshRecipe recipe;
        if (!Resources::readFields(request, [&recipe](Fields& f) { recipe.describe(f); })) return nullptr;
        // What the reader cannot see (colour names, too few points) is told at the faulty part's line.
        if (recipe.parts.empty()) {
            log::error("{}:{}: {}", request.file.string(), Resources::lineOf(request, "parts"),
                       recipe.problem());
            return nullptr;
        }
        for (size_t i = 0; i < recipe.parts.size(); ++i) {
            if (const std::string problem = recipe.parts[i].problem(); !problem.empty()) {
                log::error("{}:{}: {}", request.file.string(),
                           Resources::lineOf(request, fmt::format("parts[{}]", i)), problem);
                return nullptr;
            }
        }
        return Mesh::fromRecipe(recipe);
    });
    Resources::addContentLoader<Material>({".mat.yaml"});
}

} // namespace engine
