/// An invisible area of the canvas UI layer that catches every touch there: it draws nothing
/// and answers every ray-cast test with a hit. Scenes place it behind panels that must swallow
/// touches; the shipped scenes do not use it yet.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Mesh;
} // namespace engine

class TouchablEcomponent : public engine::Component {
public:
    /// The UI layer's mesh-building hook: leaves the mesh empty.
    void onPopulateMesh(engine::Mesh& mesh) const;
    /// The UI layer's hit test: true for every screen point and camera.
    bool isRaycastLocationValid(engine::vec2 screenPoint, const engine::Camera* eventCamera) const;
};
