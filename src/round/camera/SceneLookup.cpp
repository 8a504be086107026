/*
 * Searches the world by name in two stages, first through the world's own find and then by a
 * recursive walk from each root.
 */
#include "round/camera/SceneLookup.h"

#include "engine/scene/World.h"

namespace {
engine::Object* below(engine::Object& object, std::string_view name) {
    // An object on its way out is not returned, but its children are still searched.
    if (object.name() == name && !object.isGoing()) return &object;
    for (engine::Transform* child : object.transform().children())
        if (engine::Object* found = below(child->object(), name)) return found;
    return nullptr;
}
} // namespace

engine::Object* SceneLookup::find(std::string_view name) {
    if (!engine::World::exists()) return nullptr;
    engine::World& world = engine::World::current();
    if (engine::Object* top = world.find(name)) return top;
    // The walk compares single object names, so a path could not match there.
    if (name.find('/') != std::string_view::npos) return nullptr;
    for (engine::Object* root : world.roots())
        if (engine::Object* found = below(*root, name)) return found;
    return nullptr;
}
