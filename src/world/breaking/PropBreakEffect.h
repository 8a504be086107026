/// The death component that breaks a prop into debris from the pool, may drop a coin, and plays
/// its debris sound no more often than the throttle allows.
#pragma once

#include "toolkit/uv/UvFrame.h"
#include "world/health/AbstractHealth.h"

#include <string>

class PropBreakEffect : public AbstractDeath {
public:
    /// Scaled time after which the next debris sound may play; shared by every prop.
    static inline float nextAllowedAudioTime = 0;
    /// Seconds between two debris sounds.
    static inline float nextAllowedTimeStep = 0.1f;

    bool useGeneric = false;                                      // pieces from the generic pool
    UvFrame::frameType m_genericColor = UvFrame::frameType::Wood; // their look
    std::string deprisAudio = "Debris";
    int m_minPieceAmount = 1; // pieces thrown: from this ...
    int m_maxPieceAmount = 3; // ... up to one below this
    /// Named pools to draw from, without their last digit ("breakBook" takes breakBook0..2).
    std::string pieceObjectBase;

    void describe(engine::Fields& f) override;
    void die() override;

    /// Asks the round's coin manager for a coin from this prop while coins are allowed.
    static void SpawnCoin(engine::Object& _brokenObject);
    /// Seconds that must pass between two debris sounds.
    static void setMinimumTimeForDeprisAudio(float _seconds);

    int minPieceAmount() const { return m_minPieceAmount; }
    int maxPieceAmount() const { return m_maxPieceAmount; }
    /// Sets both; the lowest tier throws 1 piece whatever is asked.
    void setPieceLimits(int _min, int _max);
};
