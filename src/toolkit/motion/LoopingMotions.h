/// Endless motions made with the value tweens and started before the first frame: a full turn
/// about y every 5 s, optionally floating up and down (`YouSpinMeAround_animation`), and a sway
/// of 25 degrees to and fro (`PingPongMotion_animation`).
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenSettings.h"

class YouSpinMeAround_animation : public engine::Component {
public:
    bool FloatUpAndDown = false;

    void awake() override;
    void start() override;
    void describe(engine::Fields& f) override { f.add("FloatUpAndDown", FloatUpAndDown); }

private:
    static constexpr float SpinSeconds = 5;
    static constexpr float SpinDegrees = 360;
    static constexpr float FloatHeight = 0.05f; // world units
    static constexpr float FloatShare = 0.2f;   // of `animationTime`: one way of the float

    float animationTime = 0;
    engine::TweenSettings spin;
    engine::TweenSettings floating;
};

class PingPongMotion_animation : public engine::Component {
public:
    void awake() override;
    void start() override;

private:
    static constexpr float SwaySeconds = 1;
    static constexpr float SwayDegrees = 25;

    float animationTime = 0;
    engine::TweenSettings sway;
};
