/// Makes a control bounce while it asks for the player's attention (the joystick and the hit
/// button add it, and destroy it when done): its scale runs from where it was to 2 on each axis
/// along the curve controllerAttenttion, starting over every 1.5 s, and is put back when the
/// component goes. The target is an absolute scale of 2, not twice the scale it had.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class AttentionBouncer : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

private:
    static constexpr float BounceSeconds = 1.5f;
    static constexpr float BounceScale = 2;

    engine::vec3 originalScale{1};
    engine::TweenHandle scaleTween;
};
