/// Finds the game scene's marker objects ("-CameraPointPlayer", "-SpawningPoint") by name,
/// wherever they hang in the hierarchy: the scene keeps them under the camera rig.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

class SceneLookup {
public:
    /// The first object of that name, depth first from the top objects in order (inactive ones
    /// too); a "/" path is taken from the top. nullptr when there is none or no world.
    static engine::Object* find(std::string_view name);
};
