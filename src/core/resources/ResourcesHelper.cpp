/*
 * Each overload loads the template first and instantiates only if that succeeds, so a missing
 * template gives nullptr; the second passes a position and rotation on to the instance.
 */
#include "core/resources/ResourcesHelper.h"

engine::Object* ResourcesHelper::LoadAndInstantiate(std::string_view _assetPath) {
    const auto prefab = engine::Template::load(_assetPath);
    return prefab ? prefab->instantiate() : nullptr;
}

engine::Object* ResourcesHelper::LoadAndInstantiate(std::string_view _assetPath, engine::vec3 position,
                                                    engine::quat rotation) {
    const auto prefab = engine::Template::load(_assetPath);
    return prefab ? prefab->instantiate(position, rotation) : nullptr;
}
