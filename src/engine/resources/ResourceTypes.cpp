/*
 * Ties file endings to the readers of templates and scenes; "Room.scene.yaml" fits both endings,
 * and the longer one wins, so it loads as a scene.
 */
#include "engine/resources/ResourceTypes.h"

#include "engine/resources/SceneFile.h"
#include "engine/resources/Template.h"

namespace engine {

void registerResourceTypes() {
    Resources::addLoader<Template>({".yaml"}, [](const LoadRequest& request) -> std::shared_ptr<Resource> {
        return Template::read(request);
    });
    Resources::addLoader<SceneFile>(
        {".scene.yaml"},
        [](const LoadRequest& request) -> std::shared_ptr<Resource> { return SceneFile::read(request); });
}

} // namespace engine
