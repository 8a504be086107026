/// Turns its object steadily about its own axes, `rotationSpeed` degrees per second of scaled
/// time (pickups, stars, the avatar's disc). `RotateThisLocal` is the same rule under the name
/// some templates use.
#pragma once

#include "engine/scene/Component.h"

class RotateThis : public engine::Component {
public:
    engine::vec3 rotationSpeed{0}; // degrees per second, Euler axes

    void update() override;
    void describe(engine::Fields& f) override { f.add("rotationSpeed", rotationSpeed); }
};

class RotateThisLocal : public RotateThis {};
