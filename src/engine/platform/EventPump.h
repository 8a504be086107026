/// Turns the system's events into the frame's `Input` and into application notices: pause when
/// the game loses focus or goes to the background, resume when it is back, and quit requests.
///
/// The mouse is a finger (id 0 while its left button is held) and also the mouse; a touch
/// screen's fingers are fingers, and the mouse events the system makes up from them move only
/// the mouse. Keys arrive raw; what they stand for (a joystick finger, the back key) is the
/// game's business.
#pragma once

#include "engine/base/Signal.h"

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class Window;

class EventPump {
public:
    /// Events of `window` map through its letterbox; without one, window points are taken as
    /// screen points (y flipped). The window must outlive the pump.
    explicit EventPump(Window* window = nullptr);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Starts the input frame and takes in every waiting event. Once a frame, before the world's.
    void pump();

    /// Whether the application is paused (no focus, or in the background).
    bool paused() const { return !m_focused || m_inBackground; }
    /// The user or the system asked the game to close.
    bool quitRequested() const { return m_quitRequested; }

    /// Raised with true when the game pauses, false when it resumes; once per change.
    Signal<bool> pauseChanged;
    /// Raised once, at the first quit request.
    Signal<> quitRequest;

private:
    void setPauseReasons(bool focused, bool inBackground);
    int freeFingerId() const;

    Window* m_window = nullptr;
    bool m_focused = true;
    bool m_inBackground = false;
    bool m_quitRequested = false;
    // The system's (device, finger) pairs mapped to the small finger ids the game sees.
    std::map<std::pair<int64_t, int64_t>, int> m_fingers;
    int m_mouseFinger = -1; // the mouse's finger id while its left button is down
};

} // namespace engine
