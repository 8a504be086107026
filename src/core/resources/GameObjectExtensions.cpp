/*
 * Changes materials and textures on an object's MeshRenderer and keeps the list of prefetched
 * textures. The overloads taking a name only look the resource up; those taking a shared_ptr check
 * it and make the change, so a failed lookup arrives there as null and is logged.
 */
#include "core/resources/GameObjectExtensions.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

void GameObjectExtensions::setMaterial(engine::Object& _object, std::string_view materialName) {
    setMaterial(_object, engine::Resources::load<engine::Material>(materialName));
}

void GameObjectExtensions::setMaterial(engine::Object& _object, std::shared_ptr<engine::Material> _material) {
    auto* renderer = _object.getComponent<engine::MeshRenderer>();
    if (!renderer || !_material) {
        engine::log::error("material is null or gameobject has no renderer");
        return;
    }
    renderer->setMaterial(std::move(_material));
}

int GameObjectExtensions::PreFetchTexture(engine::Object&, std::string_view _textureName) {
    auto texture = engine::Resources::load<engine::Texture>(_textureName);
    if (!texture) {
        engine::log::error("could not found texture");
        return -1;
    }
    // The list shares ownership and drops nothing, so a prefetched texture stays in memory. The
    // first one gets index 0.
    s_prefetched.push_back(std::move(texture));
    return static_cast<int>(s_prefetched.size()) - 1;
}

void GameObjectExtensions::setPrefetchedTexture(engine::Object& _object, int _index) {
    // The -1 of a failed PreFetchTexture is caught here, so its result can be passed on unchecked.
    if (_index < 0 || _index >= static_cast<int>(s_prefetched.size())) {
        engine::log::error("invealid index");
        return;
    }
    setTexture(_object, s_prefetched[static_cast<size_t>(_index)]);
}

void GameObjectExtensions::setTexture(engine::Object& _object, std::shared_ptr<engine::Texture> _texture) {
    auto* renderer = _object.getComponent<engine::MeshRenderer>();
    if (!renderer || !_texture) {
        engine::log::error("texture is null or gameobject has no renderer");
        return;
    }
    renderer->setTexture(std::move(_texture), engine::Material::MainTextureName);
}

void GameObjectExtensions::setTexture(engine::Object& _object, std::string_view _texture) {
    std::shared_ptr<engine::Texture> found;
    // Runs through the whole list without stopping early, so a later entry replaces an earlier one
    // of the same name.
    for (const auto& texture : s_prefetched)
        if (texture && texture->name() == _texture) found = texture; // the last match wins
    // A texture loaded here is not added to the list, so the next call with that name goes to
    // Resources again.
    if (!found) found = engine::Resources::load<engine::Texture>(_texture);
    setTexture(_object, std::move(found));
}
