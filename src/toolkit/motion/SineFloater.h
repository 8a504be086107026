/// Bobs its object: every frame adds sin(time × `speed`) × `power` to its local position, time
/// being scaled seconds since the start and the sine in radians. Trap: the offset is added once
/// per frame, so the swing grows with the frame rate.
#pragma once

#include "engine/scene/Component.h"

class SineFloater : public engine::Component {
public:
    float speed = 1;                 // radians per second
    engine::vec3 power{0, 0.01f, 0}; // world units added per frame at the crest

    void update() override;
    void describe(engine::Fields& f) override { f.add("speed", speed).add("power", power); }
};
