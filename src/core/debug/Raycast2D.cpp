/*
 * Turns the held pointer's screen position into a world point each frame and passes it to a circle
 * overlap test, which uses just x and y.
 */
#include "core/debug/Raycast2D.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

void Raycast2D::describe(engine::Fields& f) {
    f.add("castCamera", castCamera);
}

void Raycast2D::update() {
    engine::Camera* camera = castCamera.get();
    if (!camera || !engine::Input::mouseButton(engine::MouseButton::Left)) return;
    const engine::vec2 mouse = engine::Input::mousePosition();
    log(camera->screenToWorldPoint({mouse.x, mouse.y, 0}));
}

void Raycast2D::log(engine::vec3 point) {
    const engine::Camera* camera = castCamera.get();
    // Without a camera the inverted zero mask sets every bit, so a direct call probes all layers.
    const engine::LayerMask layers = camera ? camera->cullingMask() : ~engine::LayerMask{0};
    (void)engine::Physics2D::overlapCircle({point.x, point.y}, ProbeRadius, layers);
}
