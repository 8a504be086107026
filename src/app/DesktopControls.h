/// A desktop has no second thumb and no back button, so the keyboard stands in for them and the
/// game's own controls stay purely touch-driven: Escape is the back key, WASD or the arrows hold
/// a finger on the joystick and push it their way, Space taps the hit area. (The mouse already
/// is a finger.) Applied once a frame, after the platform's events and before the game's frame.
#pragma once

#include "engine/base/Maths.h"

class DesktopControls {
public:
    void apply();

private:
    void steer();
    void tap();

    int m_stickFinger = -1; // the finger the keys hold on the joystick; -1 when none
    int m_tapFinger = -1;   // the finger Space holds on the hit area
};
