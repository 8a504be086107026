/// The frosted overlay of the time freeze: comes in when the freeze starts and goes when it ends,
/// through its clip "AnimateAlphaIn" played forwards and backwards.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationState;
} // namespace engine

class FreezePlaneEnable : public engine::Component {
public:
    static constexpr const char* ClipName = "AnimateAlphaIn";

    void awake() override;
    void onDestroy() override;

    void OnFreeze();
    /// Plays the fade backwards and hides the overlay when it is done.
    void OnFreezeEnd();
    void StartAnimationOut() { OnFreezeEnd(); }

private:
    engine::Routine hideAfter(float seconds);

    engine::Ref<engine::Animation> m_animation;
    engine::AnimationState* fadeIn = nullptr; // owned by m_animation
};
