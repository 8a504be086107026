/*
 * Holds the state changes of one clip in a player that involve more than a plain assignment:
 * weight, enabling, fades and stopping. A fade is only recorded here.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)) {}

// An explicit weight cancels a running fade, which would otherwise overwrite it.
void AnimationState::setWeight(float weight) {
    m_weight = std::clamp(weight, 0.0f, 1.0f);
    m_fade.reset();
}

void AnimationState::setEnabled(bool enabled) {
    // Only the change from off to on counts as a start; enabling a running state again must not
    // hold it back a step.
    if (enabled && !m_enabled) m_justStarted = true;
    m_enabled = enabled;
}

void AnimationState::startFade(float target, float seconds, bool stopWhenFaded) {
    if (seconds <= 0) {
        m_weight = target;
        m_fade.reset();
        if (stopWhenFaded && target <= 0) stop();
        return;
    }
    // Starts from the current weight, so replacing a half-done fade causes no jump.
    m_fade = Fade{m_weight, target, 0, seconds, stopWhenFaded};
}

void AnimationState::stop() {
    m_enabled = false;
    m_justStarted = false;
    m_finishing = false;
    m_time = 0;
    m_weight = 0;
    m_fade.reset();
}

} // namespace engine
