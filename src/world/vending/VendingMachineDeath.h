/// The vending machine's health: instead of being destroyed, at zero it lets go of its jointed
/// parts, which stay in the room as loose, heavy pieces, and its spouts stop pouring.
#pragma once

#include "world/health/AbstractHealth.h"

#include <vector>

namespace engine {
class Joint;
}
class VendingMachineCoinSpawnr;

class VendingMachineDeath : public AbstractHealth {
public:
    static constexpr float LooseMass = 60; // kilograms
    static constexpr float LooseDrag = 1;
    static constexpr float LooseAngularDrag = 0.7f;

    /// The joints that hold the machine's loose parts.
    std::vector<engine::Ref<engine::Joint>> myJoints;
    /// The spouts silenced at death.
    std::vector<engine::Ref<VendingMachineCoinSpawnr>> coinsSpanwers;

    void describe(engine::Fields& f) override;
    void awake() override { AbstractHealth::awake(); }
    /// Clamped to 0..maximum; at 0 the machine falls apart. Unlike other healths it does not
    /// check for being alive or invulnerable.
    void changeHealthBy(int _change) override;
    void die() override;
};
