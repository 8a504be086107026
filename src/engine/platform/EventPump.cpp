/*
 * Drains SDL's event queue once a frame and turns it into Input calls and signals. Pointer
 * positions pass through the letterbox to screen points first. Touches and the left mouse button
 * share one pool of small finger ids, handed out by freeFingerId. Focus and background changes
 * meet in setPauseReasons, which also lets go of all held input, so presses from before a pause do
 * not carry on after it.
 */
#include "engine/platform/EventPump.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <optional>

namespace engine {
namespace {

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    // Other buttons, such as side buttons, have no counterpart and are dropped by the caller.
    default:
        return std::nullopt;
    }
}

} // namespace

EventPump::EventPump(Window* window) : m_window(window) {
    // The phone's back button arrives as a key instead of closing the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The mouse becomes a finger here, once; the system must not make a second one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::error("no system events: {}", SDL_GetError());
}

EventPump::~EventPump() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::pump() {
    Input::beginFrame();

    // Without a window, source and target sizes are the same, so positions are not scaled.
    const Letterbox identity({Screen::width(), Screen::height()}, {Screen::width(), Screen::height()},
                             {Screen::width(), Screen::height()});
    const Letterbox& letterbox = m_window ? m_window->letterbox() : identity;
    const glm::ivec2 windowSize = m_window ? m_window->size() : glm::ivec2(Screen::width(), Screen::height());

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // The flag is set before the signal, so a handler that asks quitRequested() sees true,
            // and further quit events raise nothing.
            if (!m_quitRequested) {
                m_quitRequested = true;
                quitRequest.raise();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Each of these events changes one pause reason and passes the other on as it stands.
            setPauseReasons(m_focused, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPauseReasons(m_focused, false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                setPauseReasons(false, m_inBackground);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                setPauseReasons(true, m_inBackground);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (m_window) m_window->refreshSize();
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
            // The system repeats the key-down event while a key is held; only the first counts as
            // a press.
            if (!event.key.repeat) Input::pressKey(keyOfScancode(event.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            Input::releaseKey(keyOfScancode(event.key.keysym.scancode));
            break;
        case SDL_MOUSEMOTION: {
            const vec2 position = letterbox.windowPixelToScreen(event.motion.x, event.motion.y);
            Input::setMousePosition(position);
            // Moves made up from a touch screen carry SDL_TOUCH_MOUSEID and must not drag the
            // mouse's finger along.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseFinger >= 0)
                Input::touchMove(m_mouseFinger, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const vec2 position = letterbox.windowPixelToScreen(event.button.x, event.button.y);
            Input::setMousePosition(position);
            if (const auto button = buttonOf(event.button.button)) Input::setMouseButton(*button, down);
            // Mouse events made up from a touch screen's fingers: those fingers are already fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // The finger id shows whether the mouse is already pressing: a second press is
            // ignored, and so is a release after setPauseReasons has dropped the finger.
            if (down && m_mouseFinger < 0) {
                m_mouseFinger = freeFingerId();
                Input::touchDown(m_mouseFinger, position);
            } else if (!down && m_mouseFinger >= 0) {
                // Moves the finger first, so it lifts where the button was released even if no
                // motion event came before.
                Input::touchMove(m_mouseFinger, position);
                Input::touchUp(m_mouseFinger);
                m_mouseFinger = -1;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            vec2 turns{event.wheel.preciseX, event.wheel.preciseY};
            // A flipped wheel reports opposite signs; turning them back gives one meaning for both
            // settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) turns = -turns;
            Input::addMouseWheel(turns);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as 0..1 of the window.
            const vec2 windowPoint{event.tfinger.x * static_cast<float>(windowSize.x),
                                   event.tfinger.y * static_cast<float>(windowSize.y)};
            const vec2 position = letterbox.windowToScreen(windowPoint);
            // A finger id is kept together with its touch device, so equal ids on two devices stay
            // apart.
            const auto key = std::make_pair(static_cast<int64_t>(event.tfinger.touchId),
                                            static_cast<int64_t>(event.tfinger.fingerId));
            if (event.type == SDL_FINGERDOWN) {
                // A second down for a finger already held keeps its first id.
                if (m_fingers.contains(key)) break;
                const int id = freeFingerId();
                m_fingers[key] = id;
                Input::touchDown(id, position);
                break;
            }
            const auto found = m_fingers.find(key);
            // A finger dropped by a pause may still move or lift; it is unknown here and stays
            // ignored until it touches down again.
            if (found == m_fingers.end()) break;
            Input::touchMove(found->second, position);
            if (event.type == SDL_FINGERUP) {
                Input::touchUp(found->second);
                m_fingers.erase(found);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Two reasons can overlap, and the signal follows only their combined result. Losing focus raises
// true; going to the background and coming back raise nothing while focus is still away; regaining
// focus raises false.
void EventPump::setPauseReasons(bool focused, bool inBackground) {
    const bool wasPaused = paused();
    m_focused = focused;
    m_inBackground = inBackground;
    if (!focused || inBackground) {
        // Whatever was held when the game lost sight of the keys and fingers is let go now.
        Input::releaseAll();
        // The ids must be forgotten together with Input's fingers, or later events would move
        // fingers that Input has already released.
        m_fingers.clear();
        m_mouseFinger = -1;
    }
    // Raised last, so handlers find the new state in place and the held input already released.
    if (paused() != wasPaused) pauseChanged.raise(paused());
}

// Returns the lowest id that neither the mouse, a tracked touch nor Input holds. With the mouse on
// 0 and a touch on 1, the next finger gets 2; once the mouse lets go, 0 is free again.
int EventPump::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool taken = id == m_mouseFinger || Input::fingerDown(id);
        for (const auto& [key, used] : m_fingers)
            taken = taken || used == id;
        if (!taken) return id;
    }
}

} // namespace engine
