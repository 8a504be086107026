/*
 * Measures the camera's view in world units between viewport corners, scales the object to it and
 * then centres it. Both components do this once, in start, so a later change of the camera or the
 * window is not followed. Without a camera the object is left alone.
 */
#include "toolkit/motion/ScreenFits.h"

#include "engine/render/Camera.h"

namespace {

constexpr float BackdropDistance = 450; // world units in front of the camera

void centreInView(engine::Transform& transform, const engine::Camera& camera) {
    transform.setPosition(camera.viewportToWorldPoint({0.5f, 0.5f, BackdropDistance}));
}

} // namespace

void FitToScreen::start() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The lower left corner and its two neighbours: their distances give width and height even
    // when the camera is turned.
    const engine::vec3 p0 = camera->viewportToWorldPoint({0, 0, 0});
    const engine::vec3 p1 = camera->viewportToWorldPoint({1, 0, 0});
    const engine::vec3 p2 = camera->viewportToWorldPoint({0, 1, 0});
    // A view 11.7 units wide with a divider of 1.17 gives an x scale of 10.
    transform().setLocalScale({glm::length(p1 - p0) / divider, glm::length(p2 - p0) / divider, 1});
    centreInView(transform(), *camera);
}

void FitToScreenWidth::start() {
    // A camera set beforehand is kept; the main one is only the fallback.
    if (!c) c = engine::Camera::main();
    const engine::Camera* camera = c.get();
    if (!camera) return;
    const float width =
        glm::length(camera->viewportToWorldPoint({1, 0, 0}) - camera->viewportToWorldPoint({0, 0, 0}));
    transform().setLocalScale({width / divider, width / divider / aspect, 1});
    centreInView(transform(), *camera);
}

void FitToScreenWidth::describe(engine::Fields& f) {
    f.add("divider", divider).add("aspect", aspect).add("c", c);
}
