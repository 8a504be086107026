/*
 * Settles the tier once in awake(), where a stored choice wins over the memory size, and keeps it
 * in a static that outlives the object. Toggling saves the new tier before loading the reloader
 * scene, so the next awake() reads it back.
 */
#include "core/device/TheDevice.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/resources/Scenes.h"

namespace {
constexpr const char* ReloaderScene = "SceneReloader";
}

int TheDevice::tierForMemory(int megabytes) {
    // Both limits belong to the lower tier: 721 gives 3, 720 and 513 give 2, 512 gives 1.
    if (megabytes > QUALITY_LOW_MEM_LIMIT) return 3;
    if (megabytes <= QUALITY_LOWEST_MEM_LIMIT) return 1;
    return 2;
}

void TheDevice::awake() {
    s_instance = this;
    s_performanceTier = SaveManager::loadValueInt(DataKeys::TARGET_OPTIMIZE_TIER);
    // 0 is "automatic"; any other stored value is taken as it is.
    if (s_performanceTier == 0) s_performanceTier = tierForMemory(engine::Device::memoryMB());
}

void TheDevice::onDestroy() {
    // A newer instance may already have registered itself; only the current one clears the
    // reference.
    if (s_instance.get() == this) s_instance.reset();
}

void TheDevice::toggleTier() {
    if (!s_instance) return;
    s_performanceTier = s_performanceTier == 1 ? 3 : 1;
    SaveManager::saveValue(DataKeys::TARGET_OPTIMIZE_TIER, s_performanceTier);
    engine::log::info("Save tier {}", SaveManager::loadValueInt(DataKeys::TARGET_OPTIMIZE_TIER));
    engine::Scenes::load(ReloaderScene, engine::SceneMode::Single);
}
