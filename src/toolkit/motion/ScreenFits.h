/// Stretches a backdrop to a camera's view before the first frame and centres it 450 units in
/// front of the camera: `FitToScreen` to the main camera's whole view, `FitToScreenWidth` to the
/// width of camera `c` with a height of width / `aspect`. Trap: the view is measured at distance
/// 0, so under a perspective camera it measures nothing.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class FitToScreen : public engine::Component {
public:
    float divider = 1.17f; // the view's size over the object's scale

    void start() override;
    void describe(engine::Fields& f) override { f.add("divider", divider); }
};

class FitToScreenWidth : public engine::Component {
public:
    float divider = 1.17f;
    float aspect = 1; // width over height of the object
    engine::Ref<engine::Camera> c;

    void start() override;
    void describe(engine::Fields& f) override;
};
