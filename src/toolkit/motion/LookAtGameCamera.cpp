#include "toolkit/motion/LookAtGameCamera.h"

#include "engine/scene/World.h"

namespace {
// The round's camera lives on this scene object; finding it by name keeps the toolkit from
// reaching up into the round.
constexpr std::string_view GameCameraObject = "GameCamera";
} // namespace

void LookAtGameCamera::start() {
    target = engine::World::current().find(GameCameraObject);
}

void LookAtGameCamera::update() {
    if (engine::Object* camera = target.get()) transform().lookAt(camera->transform().position());
}
