#include "world/health/Deaths.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "world/effects/EffectLibrary.h"

namespace {
constexpr float FeatherHeight = 0.5f; // world units above the floor
constexpr float NukeHeight = 0.5f;
} // namespace

void DispatchEpicOnDie::die() {
    Kelvane::dispatchEvent(PEventObject{PEvent::EpicEffect});
}

void FeatherDeath::die() {
    const engine::vec3 at = transform().position();
    if (engine::Object* feathers = EffectLibrary::getObject("Feather", {at.x, FeatherHeight, at.z}, true))
        // Forward pointing straight up, so the feathers burst towards the ceiling.
        feathers->transform().setRotation(glm::angleAxis(glm::radians(-90.0f), engine::vec3{1, 0, 0}));
}

void NukeDeath::die() {
    const engine::vec3 at = transform().position();
    if (engine::Object* blast = EffectLibrary::getObject("Nuke2", {at.x, NukeHeight, at.z}, true))
        blast->transform().setRotation(transform().rotation());
}
