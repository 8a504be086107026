/// The common ground of the area impacts (lightning, nuke, push): the layers they search, the
/// sound they start with, and their end with the round, or when a new scene is prepared, so that
/// none outlives a round left from the pause menu.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "world/props/PropLayeringObject.h"

#include <string>

class AreaImpact : public engine::Component {
public:
    /// Breakable, Decorations and Specials; without Decorations on the lowest tier.
    static constexpr int AllPropLayers = static_cast<int>(PropLayeringObject::HitMask);
    static constexpr int LowTierPropLayers = (1 << 13) | (1 << 20);

    std::string audioEffectName;
    float areaImpactForce = 36;
    float areaUpwardsModifier = 0;
    float radius = 15;
    int impactCollisionMask = AllPropLayers;

    /// Cuts the mask on the lowest tier and starts listening for the round's end.
    void awake() override;
    /// The start sound.
    void start() override;
    void onDestroy() override;

    /// The round is over: no pending hit lands, and the impact goes.
    void OnLevelEnded();
    void OnPrepareScene() { OnLevelEnded(); }

protected:
    void describeCommon(engine::Fields& f);
};
