#include "world/effects/SparkleEffects.h"

#include "core/device/TheDevice.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"

void CoinEffects::addSparkle(engine::Component& on, float upwards, float startSize) {
    if (!sparkleEffectPrefab) sparkleEffectPrefab = engine::Template::load(SparklePath);
    if (!sparkleEffectPrefab) return;
    const engine::vec3 place = on.transform().position() + engine::vec3{0, upwards, 0};
    engine::Object* sparkle = sparkleEffectPrefab->instantiate(
        place, sparkleEffectPrefab->root().transform().localRotation(), &on.object());
    if (auto* system = sparkle->getComponent<engine::ParticleSystem>())
        system->settings().startSize = engine::FloatRange::constant(startSize);
}

void SparkleEffect::awake() {
    if (TheDevice::performanceTier() == 1 || engine::Device::platform() == engine::PlatformKind::Android)
        return;
    CoinEffects::addSparkle(*this, upwardsModifier, startSize);
}
