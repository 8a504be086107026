/*
 * Tests the touch records of the current frame against circles and rectangles in screen units. The
 * phase tests scan the filled records and stop at the first match, while the index tests read one
 * record directly. All of them read what the last refill wrote, and a record marked as consumed
 * still counts.
 */
#include "toolkit/touch/TouchManager2D.h"

namespace {

float squaredDistance(engine::vec2 a, engine::vec2 b) {
    const engine::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Points on an edge are outside, so a touch on the border shared by two adjoining rectangles hits
// neither, and a zero width or height matches nothing.
bool strictlyInside(engine::vec2 p, float left, float bottom, float width, float height) {
    return left < p.x && p.x < left + width && bottom < p.y && p.y < bottom + height;
}

} // namespace

void TouchManager2D::update() {
    refill();
}

bool TouchManager2D::isAnyTouchInsideWithPhase(int phase, float x, float y, float width, float height) {
    for (int i = 0; i < touchAmount; ++i) {
        const TouchStruct& t = touches[static_cast<size_t>(i)];
        if (t.phase == phase && strictlyInside(t.position, x, y, width, height)) return true;
    }
    return false;
}

bool TouchManager2D::isAnyTouchInsideWithPhase(int phase, float x, float y, float radius) {
    for (int i = 0; i < touchAmount; ++i) {
        const TouchStruct& t = touches[static_cast<size_t>(i)];
        if (t.phase == phase && squaredDistance(t.position, {x, y}) < radius * radius) return true;
    }
    return false;
}

bool TouchManager2D::isTouchInside(int touchId, engine::vec2 position, float radius) {
    return squaredDistance(touches[static_cast<size_t>(touchId)].position, position) < radius * radius;
}

// Turns the centre into a corner: centre (100, 50) with dimensions (40, 20) covers x from 80 to
// 120 and y from 40 to 60.
bool TouchManager2D::isTouchInside(int touchId, engine::vec2 position, engine::vec2 dimensions) {
    const float left = position.x - dimensions.x * 0.5f;
    const float bottom = position.y - dimensions.y * 0.5f;
    return strictlyInside(touches[static_cast<size_t>(touchId)].position, left, bottom, dimensions.x,
                          dimensions.y);
}
