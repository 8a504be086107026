/// A coin spout of the vending machine: while the machine is knocked over far enough (its target
/// point rises above the spout), coins pour out of it, one a frame at most, until its store is
/// empty or the machine falls apart.
#pragma once

#include "engine/scene/Component.h"

class VendingMachineCoinSpawnr : public engine::Component {
public:
    /// Seconds between two coins of one spout; the round sets 0.01 at every game entry.
    static inline float minDelay = 0.02f;
    static constexpr float SpinDegreesPerSecond = 200;

    /// How far (units) the target must be above the spout for coins to flow.
    float minMagnitude = 0.3f;
    /// Coins this spout gives at most; drawn at creation.
    int maxCount = 0;
    /// Coins given so far.
    int count = 0;
    /// The point whose height is compared with the spout's.
    engine::Ref<engine::Object> targetTransform;

    void describe(engine::Fields& f) override {
        f.add("minMagnitude", minMagnitude).add("targetTransform", targetTransform);
    }
    void awake() override;
    void update() override;

private:
    float lastSpawnded = 0; // game time of the last coin, seconds
};
