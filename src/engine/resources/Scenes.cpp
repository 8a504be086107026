/*
 * Turns a parsed scene file into objects placed in the world. Loading and checking start alike:
 * the name becomes a resource path, the cached document is fetched, and an ObjectBuilder builds
 * unplaced objects from it. Only a load goes on to take those objects over, create the scene,
 * clear out the old ones and place the objects. A file with problems ends the load before any
 * scene is created or replaced.
 */
#include "engine/resources/Scenes.h"

#include "engine/base/Log.h"
#include "engine/resources/ObjectBuilder.h"
#include "engine/resources/SceneFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

std::shared_ptr<SceneFile> SceneFile::read(const LoadRequest& request) {
    ContentFile file(request.file);
    std::optional<YAML::Node> document = file.parse();
    if (!document) return nullptr;
    return std::make_shared<SceneFile>(file.file(), std::move(*document));
}

std::string Scenes::pathOf(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

namespace {

std::shared_ptr<SceneFile> sceneFile(std::string_view name) {
    const std::string path = Scenes::pathOf(name);
    if (!Resources::exists<SceneFile>(path)) {
        log::error("there is no scene '{}' (no {}.scene.yaml in the resources folder)", name, path);
        return nullptr;
    }
    return Resources::load<SceneFile>(path);
}

/// The name a scene's objects get when they have none: "Room" for "levels/Room".
std::string lastPart(std::string_view name) {
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

/// Clears the way for a single-mode load: every object goes unless kept, and every scene left
/// empty is forgotten.
void replaceScenes(World& world, const Scene& incoming) {
    // Collected first, so that no scene is unloaded while the world's own list is being walked.
    std::vector<Scene*> old;
    for (const auto& scene : world.scenes())
        if (scene.get() != &incoming) old.push_back(scene.get());
    std::vector<Scene*> emptied;
    for (Scene* scene : old) {
        const std::vector<Object*> roots = scene->roots();
        const bool keepsAny =
            std::any_of(roots.begin(), roots.end(), [&](Object* o) { return world.isKept(*o); });
        // One kept root is enough to save its scene, which then loses only its other roots.
        if (!keepsAny) {
            emptied.push_back(scene);
            continue;
        }
        for (Object* root : roots)
            if (!world.isKept(*root)) destroy(root);
    }
    // Unloading runs the destruction hooks of everything that goes, now.
    for (Scene* scene : emptied)
        world.unloadScene(*scene);
}

} // namespace

Scene* Scenes::loadNow(std::string_view name, SceneMode mode) {
    const std::shared_ptr<SceneFile> file = sceneFile(name);
    if (!file) return nullptr;
    ContentFile content(file->file());
    ObjectBuilder builder(content, lastPart(name));
    const std::optional<std::vector<Object*>> objects = builder.buildScene(file->document());
    if (!objects) return nullptr;
    // On the early return above, the builder's destructor frees what it built; from here on it
    // must not.
    builder.release();

    World& world = World::current();
    Scene* previous = world.activeScene();
    Scene& scene = world.createScene(std::string(name));
    // Comes before placing, so the old scenes are unloaded before the new objects enter the world.
    if (mode == SceneMode::Single) replaceScenes(world, scene);

    std::vector<Ref<Object>> placing(objects->begin(), objects->end());
    for (const Ref<Object>& ref : placing) {
        // A creation hook may have destroyed a later object already.
        if (Object* object = ref.get(); object && !object->isPlaced()) object->place(scene);
    }
    // An additive load leaves the scene that was active before it active, if there was one.
    if (mode == SceneMode::Additive && previous) world.setActiveScene(*previous);
    world.sceneLoaded.raise(scene);
    return &scene;
}

void Scenes::load(std::string name, SceneMode mode) {
    // The lambda owns the name because it runs after this call has returned; a failed load shows
    // only in the log.
    World::current().atEndOfFrame([name = std::move(name), mode] { loadNow(name, mode); });
}

// Builds the whole scene without placing it; with no `release`, the builder frees the objects on
// return.
bool Scenes::check(std::string_view name) {
    const std::shared_ptr<SceneFile> file = sceneFile(name);
    if (!file) return false;
    ContentFile content(file->file());
    ObjectBuilder builder(content, lastPart(name));
    return builder.buildScene(file->document()).has_value();
}

} // namespace engine
