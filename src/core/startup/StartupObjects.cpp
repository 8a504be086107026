#include "core/startup/StartupObjects.h"

#include "engine/platform/Device.h"
#include "engine/platform/Stores.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/World.h"

#include <algorithm>

void RunBeforeAnyPlugins::awake() {
    // Once per run: a reload of the game scene must not drop values not yet flushed.
    if (engine::Stores::isOpen()) return;
    const auto& folder = engine::Device::dataFolder();
    if (!folder.empty()) engine::Stores::open(folder);
}

void RunBeforeAnyPlugins::start() {
    engine::destroy(&object());
}

void SceneLoader::setBuildOrder(std::vector<std::string> names) {
    s_buildOrder = std::move(names);
}

std::optional<std::string> SceneLoader::sceneAfter(std::string_view name) {
    const auto found = std::find(s_buildOrder.begin(), s_buildOrder.end(), name);
    if (found == s_buildOrder.end() || found + 1 == s_buildOrder.end()) return std::nullopt;
    return *(found + 1);
}

void SceneLoader::start() {
    startRoutine(loadAfterOneFrame());
}

engine::Routine SceneLoader::loadAfterOneFrame() {
    co_await engine::nextFrame();
    LoadNext();
}

void SceneLoader::LoadNext() {
    const engine::Scene* own = object().scene();
    if (!own) return;
    if (const auto next = sceneAfter(own->name())) engine::Scenes::load(*next, engine::SceneMode::Additive);
}

void ReloadMainScene::start() {
    // The release is done when it returns; the load itself waits for the end of the frame.
    engine::Resources::unloadUnused();
    engine::Scenes::load(std::string(MainScene), engine::SceneMode::Single);
}

void KeepBetweenScenes::awake() {
    engine::World::current().keepAcrossLoads(object());
}
