#include "world/impacts/AreaImpact.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/events/PEventObject.h"
#include "engine/physics/Rigidbody.h"
#include "round/game/GameModule.h"

#include <algorithm>

void AreaImpact::describeCommon(engine::Fields& f) {
    f.add("audioEffectName", audioEffectName)
        .add("areaImpactForce", areaImpactForce)
        .add("areaUpwardsModifier", areaUpwardsModifier)
        .add("radius", radius)
        .add("impactCollisionMask", impactCollisionMask);
    f.operation<&AreaImpact::OnPrepareScene>("OnPrepareScene");
}

void AreaImpact::awake() {
    if (TheDevice::performanceTier() == 1) impactCollisionMask = LowTierPropLayers;
    GameModule::gameEnded.remove(this, &AreaImpact::OnLevelEnded);
    GameModule::gameEnded.add(this, &AreaImpact::OnLevelEnded);
}

void AreaImpact::start() {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, audioEffectName});
}

void AreaImpact::onDestroy() {
    GameModule::gameEnded.remove(this, &AreaImpact::OnLevelEnded);
}

void AreaImpact::OnLevelEnded() {
    stopRoutines();
    engine::destroy(&object());
}

float AreaImpact::getForce(const engine::Rigidbody& body, float force) {
    const int layer = body.object().layer();
    if (layer == static_cast<int>(PropLayeringObject::PropLayer::Decorations)) return force * 0.1f;
    if (layer == static_cast<int>(PropLayeringObject::PropLayer::Specials))
        return std::clamp(force, 0.0f, 1000.0f);
    return force;
}
