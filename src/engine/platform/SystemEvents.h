/// Puts events into the system's queue as a device would make them, so the drive tool and tests
/// go through the real `EventPump`: leaving and re-entering the application, quitting, keys, the
/// mouse and touch-screen fingers. Needs an `EventPump` alive (it starts the system's events).
#pragma once

#include "engine/base/Maths.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"

#include <cstdint>

namespace engine {

enum class FingerEvent { Down, Move, Up };

class SystemEvents {
public:
    static void quit();
    /// The application goes to the background (true) or comes back to the foreground (false).
    static void background(bool entering);
    static void focus(bool gained);
    static void key(Key key, bool down);
    /// The mouse at the window pixel (column, row), origin top left. `fromTouch` marks the mouse
    /// events the system makes up from a touch screen's fingers.
    static void mouseMove(glm::ivec2 windowPixel, bool fromTouch = false);
    static void mouseButton(MouseButton button, bool down, glm::ivec2 windowPixel, bool fromTouch = false);
    static void mouseWheel(vec2 turns);
    /// A touch-screen finger at `windowFraction` (0..1 of the window, origin top left).
    static void finger(FingerEvent event, int64_t finger, vec2 windowFraction);
};

} // namespace engine
