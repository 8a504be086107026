/// The pool behind both touch managers: ten records refilled every frame from the device's
/// touches, or from mouse button 0 on a desktop. `TouchManager2D` and `TouchManager3D` each
/// derive from their own instance, so each keeps its own records and its own mouse position.
///
/// The records live in a fixed array that is never reallocated; a frame's refill writes them in
/// place and allocates nothing. Touches past the tenth in a frame are dropped.
#pragma once

#include "toolkit/touch/TouchRecords.h"

#include <array>

template <class Record> class TouchPool {
public:
    static constexpr int PoolSize = 10;

    static inline std::array<Record, PoolSize> touches{};
    /// Records filled this frame; those at higher indices are stale.
    static inline int touchAmount = 0;
    /// Last frame's mouse position (mouse mode only).
    static inline engine::vec2 mouseOldPos{0};

    /// Writes the next record, or drops the touch when the pool is full.
    static void addTouch(engine::vec2 pos, engine::vec2 deltaPos, int fingerId, int phase);
    /// `touchAmount` while the pool has room, else -1.
    static int getFreeTouchId();
    /// The lowest index this frame whose record has that phase, else -1.
    static int getFirstTouchId(int phase);
    /// The lowest index this frame whose record has that finger, else -1.
    static int getTouchIdWithFingerId(int fingerId);

protected:
    /// This frame's touches into the pool, from index 0.
    static void refill();
};

extern template class TouchPool<TouchStruct>;
extern template class TouchPool<TouchDataStruct>;
