/// The camera the touch controls are drawn by and convert touches through: the 2D layer's
/// orthographic camera.
#pragma once

namespace engine {
class Camera;
}

class ControlsCamera {
public:
    /// The controller's 2D camera, or else the first orthographic camera of the world; nullptr
    /// when there is none.
    static engine::Camera* find();
};
