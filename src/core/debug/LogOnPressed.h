/// Writes to the log what the touch button on its object goes through (pressed, rolled in and
/// out, released inside or outside, clicked), each line ending with the object's name. For
/// checking a button's touch area by hand; not in the shipped scenes.
#pragma once

#include "engine/scene/Component.h"

class Button3D;

class LogOnPressed : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

private:
    void clicked(Button3D* b);
    void down(Button3D* b);
    void rolledIn(Button3D* b);
    void rolledOut(Button3D* b);
    void released(Button3D* b);
    void releasedOutside(Button3D* b);
    void note(const char* what);

    engine::Ref<Button3D> m_button;
};
