/// One finger on the screen as the game sees it in a frame.
#pragma once

#include "engine/base/Maths.h"

namespace engine {

/// The numbers are the ones the game stores and compares (Began 0 ... Canceled 4).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    /// Stays the same while the finger is down; the lowest free number when it lands, so the
    /// first finger is 0. A desktop's mouse is finger 0 too.
    int fingerId = 0;
    /// Screen pixels, origin bottom left: the bottom-left pixel is (0, 0), the top-right one
    /// (Screen::width() - 1, Screen::height() - 1). Outside the screen in the letterbox bars.
    vec2 position{0, 0};
    /// Movement since the last frame, in screen pixels: it always covers exactly one frame.
    vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a plain touch; 2 for the second of a double tap, and so on.
    int tapCount = 1;
};

} // namespace engine
