/// Turns every new device touch into the message "OnMouseDown" for the object under it, seen
/// through the 2D layer's camera. On a desktop it does nothing: there the mouse is the pointer,
/// and the physics sends "OnMouseDown" for its presses itself.
#pragma once

#include "engine/scene/Component.h"

class RaycastTouchesToMouseDown : public engine::Component {
public:
    void update() override;
};
