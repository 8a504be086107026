/*
 * Picks a camera by its projection: a perspective UI camera is passed over and the world is
 * searched instead, so callers must handle nullptr.
 */
#include "round/controls/ControlsCamera.h"

#include "core/controller/Kelvane.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

engine::Camera* ControlsCamera::find() {
    if (engine::Camera* camera = Kelvane::uiCamera(); camera && camera->orthographic()) return camera;
    if (!engine::World::exists()) return nullptr;
    for (engine::Camera* camera : engine::World::current().findAll<engine::Camera>())
        if (camera->orthographic()) return camera;
    return nullptr;
}
