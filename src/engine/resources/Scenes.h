/// Loading scenes by name from `scenes/<Name>.scene.yaml` in the resources folder.
///
/// A scene file is `objects:`, a list of objects in the template format. Every object is built
/// first, with all fields and references set, then the top-level ones are placed in file order, so
/// creation hooks run in file order. Single mode replaces every other scene's objects except those
/// kept with `World::keepAcrossLoads`; additive mode adds a scene beside the others.
#pragma once

#include "engine/scene/World.h"

#include <string>
#include <string_view>

namespace engine {

class Scenes {
public:
    /// Loads the scene at the end of this frame, after destruction.
    static void load(std::string name, SceneMode mode = SceneMode::Single);
    /// Loads the scene now (start-up and tests). A broken or missing file changes nothing: it
    /// logs why and answers nullptr.
    static Scene* loadNow(std::string_view name, SceneMode mode = SceneMode::Single);
    /// The resource path of a scene's file: "scenes/MainScene".
    static std::string pathOf(std::string_view name);
    /// Reads a scene file and builds its objects without placing them, then frees them; false
    /// when it has problems (logged). For checking content.
    static bool check(std::string_view name);
};

} // namespace engine
