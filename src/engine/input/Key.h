/// The keys the game can ask about, by their place on the keyboard (W is where W sits on a
/// US layout, whatever the layout prints on it), plus the phone's own back key.
#pragma once

#include <cstddef>

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash,
    /// The phone's back button; on a desktop the game maps Escape onto it.
    Back,
    Count
};
// clang-format on

inline constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

/// The key's name as content and scripts write it: its enumerator ("A", "Digit1", "Back").
const char* keyName(Key key);
/// The key of that name (exact spelling); `Key::None` when there is none.
Key keyFromName(const char* name);

} // namespace engine
