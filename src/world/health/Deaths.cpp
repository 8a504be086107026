/*
 * Each death component turns a prop's end into one event or effect. AbstractHealth::die calls them
 * before it destroys the object, so their transforms can still be read.
 */
#include "world/health/Deaths.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "world/effects/EffectLibrary.h"
#include "world/particles/DeathParticlePool.h"

namespace {
// These heights replace the prop's own y rather than adding to it: a prop at y 2 still sheds its
// feathers at 0.5.
constexpr float FeatherHeight = 0.5f; // world units above the floor
constexpr float NukeHeight = 0.5f;
constexpr float ExplosionHeight = 0.2f;
constexpr float SmokeHeight = 3;
} // namespace

void DispatchEpicOnDie::die() {
    Kelvane::dispatchEvent(PEventObject{PEvent::EpicEffect});
}

void FeatherDeath::die() {
    const engine::vec3 at = transform().position();
    // Forward pointing straight up, so the feathers burst towards the ceiling.
    const engine::quat up = glm::angleAxis(glm::radians(-90.0f), engine::vec3{1, 0, 0});
    // The turn of -90 degrees about x takes the forward axis (0, 0, 1) to (0, 1, 0).
    EffectLibrary::getObject("Feather", {at.x, FeatherHeight, at.z}, up, true);
}

void NukeDeath::die() {
    const engine::vec3 at = transform().position();
    EffectLibrary::getObject("Nuke2", {at.x, NukeHeight, at.z}, transform().rotation(), true);
}

void ExplosiveDeath::die() {
    const engine::vec3 at = transform().position();
    EffectLibrary::CreateExplosion({at.x, ExplosionHeight, at.z});
}

void SmokyDeath::die() {
    const engine::vec3 at = transform().position();
    EffectLibrary::CreateSmoke({at.x, SmokeHeight, at.z});
}

void ParticleDeath::die() {
    // Uses the full position, so the shards start at the prop's own height.
    DeathParticlePool::Execute(particlesType, transform().position(), transform().rotation());
}
