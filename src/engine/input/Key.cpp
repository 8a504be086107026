/*
 * Translates between keys and their names through one table in which a key's number is its
 * position, so `Names` must follow the order of the enumerators in Key.h: Digit1 is 28 in both.
 */
#include "engine/input/Key.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

// clang-format off
constexpr std::array<const char*, KeyCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Up", "Down", "Left", "Right",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Comma", "Period", "Slash",
    "Back",
};
// clang-format on

} // namespace

const char* keyName(Key key) {
    // A negative value becomes a huge size_t here, so the single upper check covers both ends.
    const auto i = static_cast<size_t>(key);
    return i < KeyCount ? Names[i] : "None";
}

Key keyFromName(const char* name) {
    for (size_t i = 0; i < KeyCount; ++i)
        if (std::strcmp(Names[i], name) == 0) return static_cast<Key>(i);
    return Key::None;
}

} // namespace engine
