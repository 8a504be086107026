/*
 * Shows an overlay while a freeze lasts, driven by two PowerupFreeze events. awake subscribes and
 * then switches the object off; OnFreeze switches it on and plays the clip forwards, and
 * OnFreezeEnd plays it backwards and starts hideAfter, which switches it off again.
 */
#include "world/effects/FreezePlaneEnable.h"

#include "engine/animation/Animation.h"
#include "round/powerups/PowerupFreeze.h"

void FreezePlaneEnable::awake() {
    // Removing first keeps a repeated awake from subscribing the same handler twice.
    PowerupFreeze::FreezeTimeStarted.remove(this, &FreezePlaneEnable::OnFreeze);
    PowerupFreeze::FreezeTimeStarted.add(this, &FreezePlaneEnable::OnFreeze);
    PowerupFreeze::FreezeTimeEnded.remove(this, &FreezePlaneEnable::OnFreezeEnd);
    PowerupFreeze::FreezeTimeEnded.add(this, &FreezePlaneEnable::OnFreezeEnd);
    m_animation = getComponent<engine::Animation>();
    if (engine::Animation* animation = m_animation.get()) {
        fadeIn = animation->state(ClipName);
        if (fadeIn) fadeIn->setWrapMode(engine::WrapMode::Once);
    }
    object().setActive(false);
}

void FreezePlaneEnable::onDestroy() {
    PowerupFreeze::FreezeTimeStarted.remove(this, &FreezePlaneEnable::OnFreeze);
    PowerupFreeze::FreezeTimeEnded.remove(this, &FreezePlaneEnable::OnFreezeEnd);
}

void FreezePlaneEnable::OnFreeze() {
    // Switched on first: a clip player that is off plays nothing.
    object().setActive(true);
    engine::Animation* animation = m_animation.get();
    // The state belongs to the animation, so fadeIn is used only while m_animation still resolves.
    if (animation && fadeIn) {
        fadeIn->setTime(0);
        // OnFreezeEnd leaves the speed at -1, so each new freeze has to set it back.
        fadeIn->setSpeed(1);
        animation->play(ClipName);
    }
}

void FreezePlaneEnable::OnFreezeEnd() {
    engine::Animation* animation = m_animation.get();
    float length = 0;
    if (animation && fadeIn) {
        length = fadeIn->length();
        // Backwards play has to begin at the clip's end. Without a clip, length stays 0 and there
        // is no fade to wait for.
        fadeIn->setTime(length);
        fadeIn->setSpeed(-1);
        animation->play(ClipName);
    }
    if (object().activeInHierarchy()) startRoutine(hideAfter(length));
}

engine::Routine FreezePlaneEnable::hideAfter(float seconds) {
    co_await engine::seconds(seconds);
    object().setActive(false);
}
