/*
 * Builds SDL events by hand and puts them in SDL's own queue. Each public call starts from a
 * zeroed event, fills in the fields that matter for its type and hands it to one helper, which
 * stamps the time and queues it. Nothing is kept between calls, so a caller makes a full gesture
 * itself, as a press followed by a release.
 */
#include "engine/platform/SystemEvents.h"

#include "engine/base/Log.h"
#include "engine/platform/SdlKeys.h"

#include <SDL.h>

namespace engine {
namespace {

void push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL answers 0 when an event filter drops the event and a negative number on an error, so a
    // filtered event goes unlogged.
    if (SDL_PushEvent(&event) < 0) log::error("cannot queue a system event: {}", SDL_GetError());
}

Uint8 sdlButton(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return SDL_BUTTON_LEFT;
    case MouseButton::Right:
        return SDL_BUTTON_RIGHT;
    case MouseButton::Middle:
        return SDL_BUTTON_MIDDLE;
    }
    return SDL_BUTTON_LEFT;
}

void windowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    push(event);
}

} // namespace

void SystemEvents::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
}

void SystemEvents::background(bool entering) {
    SDL_Event event{};
    // Of SDL's will/did pairs, this takes the first event of leaving and the last event of coming
    // back.
    event.type = entering ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    push(event);
}

void SystemEvents::focus(bool gained) {
    windowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void SystemEvents::key(Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancodeOfKey(key);
    // The scancode is a place and the sym is what the current layout puts there: the place of Q
    // gives the sym for A on a French keyboard.
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    push(event);
}

void SystemEvents::mouseMove(glm::ivec2 windowPixel, bool fromTouch) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // SDL_TOUCH_MOUSEID is the id SDL itself puts on mouse events it derives from touches.
    event.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.motion.x = windowPixel.x;
    event.motion.y = windowPixel.y;
    push(event);
}

void SystemEvents::mouseButton(MouseButton button, bool down, glm::ivec2 windowPixel, bool fromTouch) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = sdlButton(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = windowPixel.x;
    event.button.y = windowPixel.y;
    push(event);
}

void SystemEvents::mouseWheel(vec2 turns) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.preciseX = turns.x;
    event.wheel.preciseY = turns.y;
    // The cast cuts towards zero: 0.5 turns gives 0 here and -1.5 gives -1, while the precise
    // fields keep the fraction.
    event.wheel.x = static_cast<Sint32>(turns.x);
    event.wheel.y = static_cast<Sint32>(turns.y);
    push(event);
}

void SystemEvents::finger(FingerEvent kind, int64_t finger, vec2 windowFraction) {
    SDL_Event event{};
    event.type = kind == FingerEvent::Down   ? SDL_FINGERDOWN
                 : kind == FingerEvent::Move ? SDL_FINGERMOTION
                                             : SDL_FINGERUP;
    // One fixed touch device for every finger, so fingers are told apart by fingerId alone.
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = windowFraction.x;
    event.tfinger.y = windowFraction.y;
    event.tfinger.pressure = kind == FingerEvent::Up ? 0.0f : 1.0f;
    push(event);
}

} // namespace engine
