/// Answers to the "destroy" message of `T3D::safeDestroy`: `SelfDestroy` destroys its object at
/// once (and also schedules that for itself `time` seconds after its creation);
/// `MoveRootToChildsPositionOnDestroy` moves the root of its hierarchy to where it stands and
/// destroys nothing.
#pragma once

#include "engine/scene/Component.h"

class SelfDestroy : public engine::Component {
public:
    float time = 0; // seconds of scaled time until the object goes by itself

    void destroy();

    void awake() override;
    void describe(engine::Fields& f) override;
};

class MoveRootToChildsPositionOnDestroy : public engine::Component {
public:
    void destroy();

    void describe(engine::Fields& f) override;
};
