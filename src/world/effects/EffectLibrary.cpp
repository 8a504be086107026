/*
 * Loads effect templates by name and makes instances on request, refusing some when limits apply.
 * awake fills the map and, on tier 1, swaps templates and sets the limits. Both getObject forms go
 * through make, which checks the limits, looks up the name and records the time. EffectLimiter
 * components keep effectCount in step with the limited effects alive.
 */
#include "world/effects/EffectLibrary.h"

#include "core/device/TheDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "round/powerups/PowerupFreeze.h"
#include "world/particles/StaticParticleEffect.h"

void EffectLibrary::awake() {
    s_instance = this;
    for (const auto& prefab : engine::Resources::loadAll<engine::Template>(StaticEffectsFolder))
        prefab->instantiate();
    for (const auto& prefab : engine::Resources::loadAll<engine::Template>(EffectsFolder))
        effects[prefab->root().name()] = prefab;
    if (TheDevice::performanceTier() == 1) {
        for (const auto& prefab : engine::Resources::loadAll<engine::Template>(LowEffectsFolder)) {
            const auto found = effects.find(prefab->root().name());
            // Replaces only names already loaded, so the full set must be loaded first; a low
            // version without a full counterpart is ignored.
            if (found != effects.end()) found->second = prefab;
        }
        // Comes after the swap, when the map has let go of the replaced templates.
        engine::Resources::unloadUnused();
        maxCount = 10;
        minTime = 0.3f;
    }
    PowerupFreeze::InitPlane();
}

void EffectLibrary::onDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

bool EffectLibrary::isLimitedBytime() {
    // Zero needs its own exit: the <= below would otherwise refuse a second effect within the same
    // frame.
    if (minTime == 0) return false;
    // With minTime 0.3 and the last effect at 10.0, requests are refused up to 10.3.
    return engine::Time::time() <= previousTime + minTime;
}

bool EffectLibrary::isLimited() {
    if (isLimitedBytime()) return true;
    return maxCount > 0 && effectCount > maxCount;
}

engine::Object* EffectLibrary::make(std::string_view _name, engine::vec3 _position,
                                    const engine::quat* _rotation, bool overrideLimits) {
    // Limits come before the lookup, so an unknown name logs nothing while limited.
    if (!overrideLimits && isLimited()) return nullptr;
    EffectLibrary* library = Instance();
    const engine::Template* found = nullptr;
    if (library)
        if (const auto entry = library->effects.find(_name); entry != library->effects.end())
            found = entry->second.get();
    if (!found) {
        engine::log::warning("no effect named {}", _name);
        return nullptr;
    }
    const engine::Template& prefab = *found;
    engine::Object* instance =
        prefab.instantiate(_position, _rotation ? *_rotation : prefab.root().transform().localRotation());
    // Its awake raises effectCount and its onDestroy lowers it, so the count follows the
    // instance's life.
    if (!overrideLimits) instance->addComponent<EffectLimiter>();
    // Also set by effects that override the limits, so these delay the next limited one.
    previousTime = engine::Time::time();
    return instance;
}

engine::Object* EffectLibrary::getObject(std::string_view _name, engine::vec3 _position,
                                         engine::quat _rotation, bool overrideLimits) {
    return make(_name, _position, &_rotation, overrideLimits);
}

engine::Object* EffectLibrary::getObject(std::string_view _name, engine::vec3 _position,
                                         bool overrideLimits) {
    return make(_name, _position, nullptr, overrideLimits);
}

void EffectLibrary::CreateSmoke(engine::vec3 smoke) {
    Smoke2Emiter::emitParticle(smoke, engine::quat{1, 0, 0, 0});
}

void EffectLibrary::CreateExplosion(engine::vec3 position) {
    ExplosionDarkSmokes::emitParticle(position, engine::quat{1, 0, 0, 0});
    ShockWave::emitParticle(position, engine::quat{1, 0, 0, 0});
}
