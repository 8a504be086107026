/// Added by a room to its one kept power-up point: every third room queues a power-up, and the
/// point creates the next queued item (power-up or daily-word letter).
#pragma once

#include "engine/scene/Component.h"

class PowerupSpawner : public engine::Component {
public:
    /// While false no power-up is queued.
    static inline bool powerupsEnabled = false;
};
