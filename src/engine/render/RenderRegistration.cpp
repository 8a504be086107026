/*
 * Ties type names and file endings to the classes that serve them, so that content can name
 * components and load resources. The two functions are independent of each other; each only fills
 * a registry, and the loaders given here run later, when a file is requested.
 */
#include "engine/render/RenderRegistration.h"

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
        const std::optional<MeshRecipe> recipe = MeshRecipe::read(request);
        // A recipe that could not be read gives a null resource; `read` has already logged the
        // reason.
        return recipe ? Mesh::fromRecipe(*recipe) : nullptr;
    });
    Resources::addContentLoader<Material>({".mat.yaml"});
}

} // namespace engine
