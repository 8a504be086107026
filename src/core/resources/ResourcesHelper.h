/// Typed loading by resource path, and instances of object templates by path.
#pragma once

#include "core/resources/TypeNames.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <memory>
#include <string_view>
#include <vector>

class ResourcesHelper {
public:
    /// The resource of class T at the path, or none.
    template <class T> static std::shared_ptr<T> Load(std::string_view _resourcePath) {
        return engine::Resources::load<T>(_resourcePath);
    }

    /// The template's own root component T, without making an instance; none when the template
    /// is missing or lacks T. Trap: the component lives in the template, which the resources
    /// cache keeps only while something holds it or until `unloadUnused`.
    template <class T> static T* LoadPrefabComponent(std::string_view _resourcePath) {
        const auto prefab = engine::Template::load(_resourcePath);
        return prefab ? prefab->component<T>() : nullptr;
    }

    /// A new instance of the template with its own pose, and that instance's root component T;
    /// none, and no instance, when the template is missing.
    template <class T> static T* InstantiateGetComponent(std::string_view _resourcePath) {
        const auto prefab = engine::Template::load(_resourcePath);
        if (!prefab) return nullptr;
        engine::Object* instance = prefab->instantiate();
        return instance ? instance->getComponent<T>() : nullptr;
    }

    /// A new instance of the template at the path with its own pose; nullptr when there is none.
    static engine::Object* LoadAndInstantiate(std::string_view _assetPath);
    static engine::Object* LoadAndInstantiate(std::string_view _assetPath, engine::vec3 position,
                                              engine::quat rotation);

    /// Every resource of class T in the folder, in the reverse of the load order; a warning
    /// names T when some of what was loaded could not be had.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllAssetsOfType(std::string_view _resourcePath) {
        const std::vector<std::shared_ptr<T>> loaded = engine::Resources::loadAll<T>(_resourcePath);
        std::vector<std::shared_ptr<T>> found;
        found.reserve(loaded.size());
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            if (*it) found.push_back(*it);
        if (found.size() < loaded.size())
            engine::log::warning("Loaded more objects than were able to be converted into: {}",
                                 fullTypeName(typeid(T)));
        return found;
    }

    /// The root component T of every template in the folder that has one, in the reverse of the
    /// load order (see the trap of `LoadPrefabComponent`).
    template <class T> static std::vector<T*> LoadAllPrefabComponents(std::string_view _resourcePath) {
        const auto prefabs = engine::Resources::loadAll<engine::Template>(_resourcePath);
        std::vector<T*> found;
        for (auto it = prefabs.rbegin(); it != prefabs.rend(); ++it)
            if (T* component = (*it)->template component<T>()) found.push_back(component);
        if (found.size() < prefabs.size())
            engine::log::warning(
                "Loaded more objects than found components; check the folder you are loading "
                "from. You may be parsing all Resources/ folders and subfolders.");
        return found;
    }
};
