#include "core/loading/PrefabTransform.h"

#include "core/device/TheDevice.h"
#include "core/loading/PrefabReplacer.h"
#include "engine/base/Random.h"
#include "world/props/PropLayeringObject.h"

#include <string_view>

namespace {

// The prop's layering and the tutorial's target marker belong to layers above this one. The
// layering is called through its class, from here only; the tutorial's marker has no class to
// include yet, so it is added by its registered name.
constexpr std::string_view TutorialTargetType = "PropTutorialTargetable";

void activateLayering(const engine::Object& prop) {
    if (auto* layering = prop.getComponent<PropLayeringObject>()) layering->activate();
}

} // namespace

void PrefabTransform::setPrefabLink(std::shared_ptr<engine::Template> _prefabLink) {
    prefabLink = std::move(_prefabLink);
    if (!prefabLink) return;
    if (const auto* layering = prefabLink->component<PropLayeringObject>())
        targetLayer = layering->myPropLayer;
}

void PrefabTransform::load(bool _isFirstRoom) {
    if (!prefabLink) return;
    if (TheDevice::performanceTier() == 1 && targetLayer == DecorationsLayer) return;
    if (auto* replacer = prefabLink->component<PrefabReplacer>()) prefabLink = replacer->getPrefab();
    if (!prefabLink) return;

    const engine::Transform& pose = transform();
    engine::Object* prop = prefabLink->instantiate(pose.position(), pose.rotation(), object().parent());
    m_spawnedObject = prop;
    if (!prop) return;
    if (_isFirstRoom) activateLayering(*prop);
    if (isTutorialTargetable) prop->addComponent(TutorialTargetType);
}

void PrefabTransform::activate() {
    if (engine::Object* prop = m_spawnedObject.get()) {
        activateLayering(*prop);
    } else {
        load(true);
    }
    prefabLink.reset();
    m_spawnedObject.reset();
    engine::destroy(&object(), engine::Random::range(PlaceholderMinSeconds, PlaceholderMaxSeconds));
}
