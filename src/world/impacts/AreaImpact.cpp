/*
 * Picks the search mask, sends the start sound and destroys the object once the round ends; a
 * subclass that overrides awake must call this one, or it gets neither the mask cut nor the
 * round-end listener.
 */
#include "world/impacts/AreaImpact.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/events/PEventObject.h"
#include "round/game/GameModule.h"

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
    // Removing first leaves a single subscription even if awake runs again.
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
    // Stopped before the destroy, so no waiting hit can resume in between.
    stopRoutines();
    engine::destroy(&object());
}
