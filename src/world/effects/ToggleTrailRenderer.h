/// The swing trail of a weapon: silent until an attack switches it on.
#pragma once

#include "engine/scene/Component.h"

class ToggleTrailRenderer : public engine::Component {
public:
    virtual void toggleTrailRenderer(bool enable);
};
