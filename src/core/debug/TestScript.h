/// Grows its object with a scale tween each time the T key (a development key, see `DevKeys`) is
/// released, eased by one of the shared curves, for judging a curve by eye. Not in the shipped
/// scenes.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

class TestScript : public engine::Component {
public:
    /// The shared curve by its number: slamIn 0, letterBounce 1, punchCurve 2, controllerAttenttion 3.
    int curve = 0;
    float time = 1; // seconds
    float scaleMutliplier = 1;
    engine::vec3 scale{1};

    void describe(engine::Fields& f) override;
    void update() override;
    /// From scale 1 to `scale` × `scaleMutliplier` over `time`.
    void tweenScale();
};
