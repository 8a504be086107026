#include "toolkit/motion/LookAtGameCamera.h"

// The round's camera is a layer above the toolkit: it is reached from here, never from the header.
#include "engine/render/Camera.h"
#include "round/camera/GameCamera.h"

namespace {

engine::Object* gameCameraObject() {
    return GameCamera::cam ? &GameCamera::cam->object() : nullptr;
}

} // namespace

void LookAtGameCamera::start() {
    target = gameCameraObject();
}

void LookAtGameCamera::update() {
    // The game camera may start after this object, or come back with a new round: look again.
    if (!target) target = gameCameraObject();
    if (engine::Object* camera = target.get()) transform().lookAt(camera->transform().position());
}
