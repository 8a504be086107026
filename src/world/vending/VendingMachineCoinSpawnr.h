/// Spills coins from a vending machine that is being hit.
#pragma once

#include "engine/scene/Component.h"

class VendingMachineCoinSpawnr : public engine::Component {
public:
    /// Seconds between two coins.
    static inline float minDelay = 0.01f;
};
