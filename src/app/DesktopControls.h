/// A desktop has no second thumb and no back button, so the keyboard stands in for them and the
/// game's own controls stay purely touch-driven: Escape is the back key. (The mouse already is a
/// finger.) Applied once a frame, after the platform's events and before the game's frame.
#pragma once

class DesktopControls {
public:
    void apply();
};
