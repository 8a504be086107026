/*
 * Loads the disco objects once, guarded by a static flag that checkIfNeeded sets and unload
 * clears.
 */
#include "world/effects/MegaDiscoEffect.h"

#include "core/device/TheDevice.h"
#include "core/resources/ResourcesHelper.h"

#include <string>

void MegaDiscoEffect::checkIfNeeded() {
    if (initialized) return;
    ResourcesHelper::LoadAndInstantiate(std::string(path) + "DiscoInGame");
    if (TheDevice::performanceTier() > 1)
        ResourcesHelper::LoadAndInstantiate(std::string(path) + "DiscoParticles");
    initialized = true;
}

void MegaDiscoEffect::unload() {
    // Only the flag is reset; nothing is destroyed here.
    initialized = false;
}
