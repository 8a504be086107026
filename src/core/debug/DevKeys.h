/// Whether the development keys reach the game: the keyboard's test aids (the P and O test
/// banners, the T scale tween) act only when the game was started with `--dev-keys`, so a player
/// who presses them sees nothing. Off unless the program turns it on.
#pragma once

class DevKeys {
public:
    static bool enabled() { return s_enabled; }
    static void setEnabled(bool _enabled) { s_enabled = _enabled; }

private:
    static inline bool s_enabled = false;
};
