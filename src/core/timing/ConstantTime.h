/// A frame time that ignores the time scale, for motion that must not slow down in slow motion
/// (the toolkit's tweens). Values are those of the last frame for components that run earlier.
#pragma once

#include "engine/scene/Component.h"

class ConstantTime : public engine::Component {
public:
    /// Seconds of this frame at normal speed.
    static float deltaTime() { return m_deltaTime; }
    /// 1 / the time scale.
    static float scaleModifier() { return m_scaleModifier; }

    void update() override;

private:
    static inline float m_deltaTime = 0;
    static inline float m_scaleModifier = 1;
};
