/// The death component that breaks a prop into debris from the pool, may drop a coin, and plays
/// its debris sound no more often than the throttle allows.
#pragma once

#include "world/health/AbstractHealth.h"

class PropBreakEffect : public AbstractDeath {
public:
    void die() override;
    /// Asks the round's coin manager for a coin from this prop while coins are allowed.
    static void SpawnCoin(engine::Object& _brokenObject);
    /// Seconds that must pass between two debris sounds.
    static void setMinimumTimeForDeprisAudio(float _seconds);
};
