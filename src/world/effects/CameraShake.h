/// Shakes the object it sits on (the game camera's rig) for half a second: the hammer's thump.
#pragma once

#include "engine/scene/Component.h"

class CameraShake : public engine::Component {
public:
    static constexpr float ShakeSeconds = 0.5f;

    static CameraShake* instance() { return s_instance.get(); }
    /// Shakes the current one; nothing when there is none.
    static void shakeCamera();
    /// A position shake of 1 unit and a rotation shake of 1 degree on each axis, together.
    void shake();

    void awake() override { s_instance = this; }
    void onDestroy() override;

private:
    static inline engine::Ref<CameraShake> s_instance;
};
