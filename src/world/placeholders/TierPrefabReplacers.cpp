/*
 * Chooses prop templates by device tier, platform or a random draw and keeps them in static
 * members, so all loaders of a kind share one choice. The flag checkOnce falls before the load, so
 * a load that gives nothing is not tried again.
 */
#include "world/placeholders/TierPrefabReplacers.h"

#include "core/device/TheDevice.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "world/props/PropLayeringObject.h"

std::shared_ptr<engine::Template> WindowLoader::getPrefab() {
    if (checkOnce) {
        checkOnce = false;
        std::string_view path = HighPath;
        // The tier is tested before the platform: a tier 1 Android device gets the super-low
        // window.
        if (TheDevice::performanceTier() < 2)
            path = SuperLowPath;
        else if (engine::Device::platform() == engine::PlatformKind::Android)
            path = LowPath;
        myPrefab = engine::Template::load(path);
    }
    return myPrefab;
}

template <class Kind> void DeskGadgetLoader<Kind>::choose() {
    if (!checkOnce) return;
    checkOnce = false;
    if (TheDevice::performanceTier() > 1) myPrefab = engine::Template::load(Kind::Path);
}

template <class Kind> void DeskGadgetLoader<Kind>::activate() {
    choose();
    if (!myPrefab) return;
    engine::Object* placed =
        myPrefab->instantiate(transform().position(), transform().rotation(), object().parent());
    if (!placed) return; // logged by the template; the desk simply goes without
    if (auto* layering = placed->getComponent<PropLayeringObject>()) layering->activate();
}

// The template's bodies are in this file, so a new gadget kind needs its own line here to link.
template class DeskGadgetLoader<KeyboardLoader>;
template class DeskGadgetLoader<MouseLoader>;
template class DeskGadgetLoader<MousePadLoader>;

std::shared_ptr<engine::Template> MonitorLoader::getPrefab() {
    if (checkOnce) {
        checkOnce = false;
        myPrefab = engine::Template::load(OnPath);
        myPrefab2 = engine::Template::load(OffPath);
    }
    // Draws 0 to 3: 0 and 1 give the lit monitor, 2 and 3 the dark one.
    return engine::Random::range(0, 4) < 2 ? myPrefab : myPrefab2;
}
