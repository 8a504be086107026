/// The death component that announces a broken prop to the round: scoring, missions, combos
/// and the tutorial listen to `PropDestroyed`.
#pragma once

#include "engine/base/Signal.h"
#include "world/health/AbstractHealth.h"

class BaseProp : public AbstractDeath {
public:
    /// Raised when a prop breaks, with the prop. Listeners remove before they add.
    static inline engine::Signal<BaseProp*> PropDestroyed;

    void die() override;
};
