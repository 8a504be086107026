/// The 3D touch manager: its own pool of this frame's touches, and for each a ray from the 3D UI
/// camera onto the touch layer. Each pool slot holds the object its touch pressed or rolled onto
/// and tells it, and everything below it, what the touch does through the scene message
/// "handleTouch" (a `TouchDataObject`): press, release, release outside, roll in, roll out, move.
///
/// Messages go to the held object also after the touch has left it, until the touch ends. What a
/// slot holds follows its finger: when an earlier finger lifts and a later one moves down an
/// index, its held object moves with it. A finger that vanishes without an end being seen (it
/// lifted while the managers did not run) lets its object go with a release outside.
#pragma once

#include "engine/scene/Object.h"
#include "toolkit/touch/TouchPool.h"

class TouchManager3D : public TouchPool<TouchDataStruct> {
public:
    /// World units a touch ray reaches.
    static constexpr float RayLength = 5000;

    /// The layers the rays test; none until the controller sets 512 (layer 9 alone).
    static inline engine::LayerMask uiLayerMask = 0;

    /// `updateTouchAmount()`, then `updateTouches()`.
    static void update();
    /// The per-frame refill of this manager's own pool.
    static void updateTouchAmount();
    /// The ray casts and the messages, in pool order.
    static void updateTouches();
};
