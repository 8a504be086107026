/// Inside the platform only: the system's key codes as the game's keys, and back.
#pragma once

#include "engine/input/Key.h"

#include <SDL.h>

namespace engine {

/// The game's key at that place on the keyboard; `Key::None` for one it does not know.
Key keyOfScancode(SDL_Scancode code);
/// The place of a key; SDL_SCANCODE_UNKNOWN for `Key::None`.
SDL_Scancode scancodeOfKey(Key key);

} // namespace engine
