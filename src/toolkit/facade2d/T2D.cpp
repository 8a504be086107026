/*
 * Keeps the 2D layer's static state in two independent halves, text and templates, and each setup
 * call replaces its half whole. `update` does nothing until `setFontEngine` has produced an
 * engine, and `instantiate` finds nothing until `setResources` has filled the library.
 */
#include "toolkit/facade2d/T2D.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

void T2D::setFontEngine(std::string_view fontFolder, int maxCharacters, engine::Camera* cameraReference,
                        int layer) {
    s_fontEngine = FontEngine::create(fontFolder, maxCharacters, cameraReference, layer, false);
    // Counted even when creation failed, because the previous engine is gone either way.
    ++s_fontGeneration;
    // Lets the new engine step in the current frame even if the old one already did.
    s_steppedFrame = -1;
    if (!s_fontEngine) return;
    if (engine::Object* meshObject = s_fontEngine->spriteEngine().gameObject()) {
        engine::Transform& t = meshObject->transform();
        // An offset from the current place: z 10 becomes 4451.
        t.setPosition(t.position() + engine::vec3{0, 0, TextLayerDepth});
    }
}

void T2D::setResources(std::string_view _resourcesFolder) {
    const auto templates = engine::Resources::loadAll<engine::Template>(_resourcesFolder);
    std::unordered_map<std::string, std::shared_ptr<engine::Template>> library;
    library.reserve(templates.size());
    for (const auto& found : templates) {
        if (!found) continue;
        // `emplace` keeps the first template of a name; later ones are only logged.
        if (!library.emplace(found->name(), found).second)
            engine::log::error("'{}': two templates are named '{}'", _resourcesFolder, found->name());
    }
    // Replaces rather than merges, so names from an earlier folder are no longer found.
    s_prefabs = std::move(library);
}

engine::Object* T2D::instantiate(std::string_view _prefabName, std::optional<engine::vec3> _position) {
    const auto found = s_prefabs.find(std::string(_prefabName));
    if (found == s_prefabs.end() || !found->second) {
        engine::log::warning("Can't instantiate prefab \"{}\": not found in library!", _prefabName);
        return nullptr;
    }
    const engine::Template& source = *found->second;
    engine::Object* copy = source.instantiate();
    if (!copy) {
        engine::log::warning("Can't instantiate prefab \"{}\": not found in library!", _prefabName);
        return nullptr;
    }
    copy->setName(std::string(_prefabName));
    if (_position) copy->transform().setPosition(*_position);
    return copy;
}

void T2D::update() {
    // Once a frame, whoever asks: a second call in the same frame would run the tweens twice.
    const int64_t frame = engine::Time::frameCount();
    if (!s_fontEngine || frame == s_steppedFrame) return;
    // Marked before the step, so a nested call returns at once.
    s_steppedFrame = frame;
    s_fontEngine->update();
}
