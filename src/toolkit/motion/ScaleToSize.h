/// Scales `spriteObject` linearly towards `targetScale` once `startScaleAfter` seconds have
/// passed, at the pace that would cover its whole starting scale in `scaleTime` seconds. It
/// grows when `targetScale` is above 1 and shrinks otherwise, whatever the starting scale, and
/// stops at the first frame that reaches or passes the target. Pauses with the round.
#pragma once

#include "engine/scene/Component.h"

class ScaleToSize : public engine::Component {
public:
    engine::Ref<engine::Object> spriteObject;
    float scaleTime = 2;       // seconds to cover the starting scale
    float targetScale = 0.5f;  // on each axis, compared with x
    float startScaleAfter = 0; // seconds of delay

    void OnPauseGame();
    void OnResumeGame();

    void awake() override;
    void start() override;
    void update() override;
    void describe(engine::Fields& f) override;

private:
    static constexpr float LongestStep = 0.3f; // seconds a single frame may advance the scale

    bool scaleBigger = false;
    engine::vec3 sizeStep{0}; // change per second
    engine::vec3 originalScale{1};
    float startTime = 0;
    bool paused = false;
};
