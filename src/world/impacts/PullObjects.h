/// An area impact that only pushes: 0.2 s after it is made, every body around it gets a blast
/// of force, no damage.
#pragma once

#include "world/impacts/AreaImpact.h"

class PullObjects : public AreaImpact {
public:
    static constexpr float ImpactDelay = 0.2f; // seconds

    PullObjects() { radius = 20; }

    void describe(engine::Fields& f) override { describeCommon(f); }
    void awake() override;

private:
    void impact();
};
