/*
 * Translates between SDL's scancodes, which name a key's place on the keyboard and not the letter
 * printed on it, and the engine's `Key`. `keyOfScancode` holds the only table; `scancodeOfKey`
 * searches it backwards, so a key added to the first works in both directions.
 */
#include "engine/platform/SdlKeys.h"

namespace engine {

Key keyOfScancode(SDL_Scancode code) {
    // Needs `Key` to list its letters in a row, as SDL does: SDL_SCANCODE_C is two past A, and so
    // gives `Key::A` plus 2. The digits and F keys below rely on the same.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL places 0 after 9, so it falls outside the range from 1 to 9.
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_KP_ENTER:
        return Key::Return;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    case SDL_SCANCODE_AC_BACK:
        return Key::Back;
    default:
        return Key::None;
    }
}

SDL_Scancode scancodeOfKey(Key key) {
    if (key == Key::None) return SDL_SCANCODE_UNKNOWN;
    // The lowest matching code wins: `Key::Return` gives SDL_SCANCODE_RETURN, not the keypad's
    // Enter.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        if (keyOfScancode(static_cast<SDL_Scancode>(code)) == key) return static_cast<SDL_Scancode>(code);
    return SDL_SCANCODE_UNKNOWN;
}

} // namespace engine
