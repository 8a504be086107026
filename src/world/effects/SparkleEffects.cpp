/*
 * Hangs a sparkle on a component's object. CoinEffects::addSparkle does the work for both classes,
 * and SparkleEffect calls it only after its device check.
 */
#include "world/effects/SparkleEffects.h"

#include "core/device/TheDevice.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"

void CoinEffects::addSparkle(engine::Component& on, float upwards, float startSize) {
    // The local shared pointer keeps the template alive until the copy is made; the static weak
    // one only lets later calls find it while somebody else still holds it.
    std::shared_ptr<engine::Template> prefab = sparkleEffectPrefab.lock();
    if (!prefab) {
        prefab = engine::Template::load(SparklePath);
        sparkleEffectPrefab = prefab;
    }
    if (!prefab) return;
    const engine::vec3 place = on.transform().position() + engine::vec3{0, upwards, 0};
    engine::Object* sparkle =
        prefab->instantiate(place, prefab->root().transform().localRotation(), &on.object());
    if (!sparkle) return;
    // Set on the new copy, so sparkles of different sizes can share one template.
    if (auto* system = sparkle->getComponent<engine::ParticleSystem>())
        system->settings().startSize = engine::FloatRange::constant(startSize);
}

void SparkleEffect::awake() {
    if (TheDevice::performanceTier() == 1 || engine::Device::platform() == engine::PlatformKind::Android)
        return;
    CoinEffects::addSparkle(*this, upwardsModifier, startSize);
}
