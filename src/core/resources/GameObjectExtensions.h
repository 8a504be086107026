/// Changes to an object's look through its renderer (materials and textures, with a small list
/// of textures fetched ahead), and switching objects without redundant hooks.
#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

class GameObjectExtensions {
public:
    /// The material of that resource name (none when there is no material there), as below.
    static void setMaterial(engine::Object& _object, std::string_view materialName);
    /// Makes `_material` the renderer's material; logs an error and changes nothing without a
    /// renderer or a material.
    static void setMaterial(engine::Object& _object, std::shared_ptr<engine::Material> _material);

    /// Loads the texture and appends it to the prefetched list (again when it is there already);
    /// its index there, or -1 (logged) when there is no such texture. `_object` is not used.
    static int PreFetchTexture(engine::Object& _object, std::string_view _textureName);
    /// `setTexture` with the prefetched texture at `_index`; logs an error for an index outside.
    static void setPrefetchedTexture(engine::Object& _object, int _index);
    /// Sets "_MainTex" of the renderer's own material; logs an error and changes nothing without
    /// a renderer or a texture.
    static void setTexture(engine::Object& _object, std::shared_ptr<engine::Texture> _texture);
    /// The last prefetched texture of that name, else the texture resource of that name.
    static void setTexture(engine::Object& _object, std::string_view _texture);

    /// Switches the object's own flag only when it differs, so its hooks do not run again.
    static void setActiveIfNotAlready(engine::Object& _object, bool active) {
        if (_object.activeSelf() != active) _object.setActive(active);
    }

    /// Textures fetched ahead. Only ever appended, so an index handed out stays good for the run.
    static const std::vector<std::shared_ptr<engine::Texture>>& prefetched() { return s_prefetched; }

private:
    static inline std::vector<std::shared_ptr<engine::Texture>> s_prefetched;
};
