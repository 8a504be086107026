/// While the primary mouse button is held, probes the 2D colliders under the pointer as
/// `castCamera` sees them. The probe's answer is not reported anywhere. Not in the shipped scenes.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class Raycast2D : public engine::Component {
public:
    static constexpr float ProbeRadius = 1; // world units

    engine::Ref<engine::Camera> castCamera;

    void describe(engine::Fields& f) override;
    void update() override;
    /// Looks for a 2D collider within `ProbeRadius` of the point on the camera's layers.
    void log(engine::vec3 point);
};
