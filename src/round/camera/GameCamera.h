/// The round's camera: glides between the menu view, the spawn point and Rufus.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class GameCamera : public engine::Component {
public:
    /// The camera of the scene object "GameCamera"; set before the first frame, cleared when
    /// destroyed.
    static engine::Camera* cam;
};
