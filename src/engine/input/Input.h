/// This frame's input: touches, the mouse and keys, as one snapshot that stays put for the frame.
///
/// The platform fills it from its events; the drive tool and tests feed it through the same
/// injection calls, so the game cannot tell them apart. Each frame: `beginFrame()`, then any
/// number of injections, then the game reads.
///
/// Traps: a touch that lands and lifts within one frame is Began in that frame and Ended in the
/// next, so no press is lost. A key or mouse button pressed and released within one frame is
/// down and up in that frame and not held. Key repeats of a held key are not presses.
#pragma once

#include "engine/base/Maths.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <span>

namespace engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    /// Touches beyond this many at once are ignored until a finger lifts.
    static constexpr int MaxTouches = 16;

    // ---- touches ---------------------------------------------------------------------------------
    static int touchCount();
    /// The touch at `index` (0 .. touchCount() - 1), in the order the fingers landed.
    static const Touch& touch(int index);
    static std::span<const Touch> touches();

    // ---- mouse -----------------------------------------------------------------------------------
    /// Screen pixels, origin bottom left, as for touches; where the pointer was last seen.
    static vec2 mousePosition();
    /// Held now.
    static bool mouseButton(MouseButton button);
    /// Went down, or up, this frame.
    static bool mouseButtonDown(MouseButton button);
    static bool mouseButtonUp(MouseButton button);
    /// Wheel turns this frame; +y is away from the user, +x to the right.
    static vec2 mouseWheel();

    // ---- keys ------------------------------------------------------------------------------------
    /// Held now.
    static bool key(Key key);
    /// Went down, or up, this frame.
    static bool keyDown(Key key);
    static bool keyUp(Key key);
    /// The back key went down this frame (on a desktop the game maps Escape onto it).
    static bool backDown();
    /// A key or mouse button is held; or went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // ---- injection (the platform, the drive tool, tests) -----------------------------------------
    /// Starts a new frame: what went down is now held, lifted touches are gone, resting ones are
    /// Stationary, wheel and deltas are zero.
    static void beginFrame();
    static void pressKey(Key key);
    static void releaseKey(Key key);
    /// A finger lands at `position` (screen pixels). Ignored when `fingerId` is already down.
    static void touchDown(int fingerId, vec2 position);
    /// The finger moves to `position`; ignored for a finger that is not down.
    static void touchMove(int fingerId, vec2 position);
    /// The finger lifts at its last position; `touchCancel` when the system took it away.
    static void touchUp(int fingerId);
    static void touchCancel(int fingerId);
    /// Whether `fingerId` is down (a touch that lifts this frame no longer is).
    static bool fingerDown(int fingerId);
    static void setMousePosition(vec2 position);
    static void setMouseButton(MouseButton button, bool down);
    static void addMouseWheel(vec2 turns);
    /// Lets go of everything at once (the window lost focus): held keys and buttons go up, touches
    /// are canceled, this frame.
    static void releaseAll();
    /// Back to nothing at all, as at start (tests).
    static void reset();
};

} // namespace engine
