/// The 2D touch manager: this frame's touches as a pool of records, and hit tests of them against
/// screen points, circles and rectangles (the entity engine's touch areas).
///
/// The controller refills it once a frame, before the 3D touch manager, while
/// `Kelvane::updateTouches` is set; meanwhile the records keep their last contents.
#pragma once

#include "toolkit/touch/TouchPool.h"

class TouchManager2D : public TouchPool<TouchStruct> {
public:
    /// The per-frame refill.
    static void update();

    /// A record of this frame with that phase lies strictly inside the rectangle whose
    /// bottom-left corner is (x, y).
    static bool isAnyTouchInsideWithPhase(int phase, float x, float y, float width, float height);
    /// A record of this frame with that phase lies closer than `radius` to (x, y).
    static bool isAnyTouchInsideWithPhase(int phase, float x, float y, float radius);
    /// Record `touchId` lies closer than `radius` to `position`. Trap: neither this nor the
    /// rectangle form looks at `touchAmount` or the phase; pass an index of this frame.
    static bool isTouchInside(int touchId, engine::vec2 position, float radius);
    /// Record `touchId` lies strictly inside the rectangle of `dimensions` centred on `position`.
    static bool isTouchInside(int touchId, engine::vec2 position, engine::vec2 dimensions);
};
