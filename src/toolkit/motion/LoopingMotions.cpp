/*
 * Sets up endless tweens in two steps: awake fills in the durations and tween settings, and start
 * hands them to the tween engine, so awake has to run first.
 */
#include "toolkit/motion/LoopingMotions.h"

#include "engine/tween/Tween.h"

void YouSpinMeAround_animation::awake() {
    animationTime = SpinSeconds;
    spin.ease = engine::Ease::Linear;
    spin.loops = engine::TweenSettings::Forever;
    // A restart shows no jump, because a turn of 360 degrees ends where it began.
    spin.loop = engine::Loop::Restart;
    floating.ease = engine::Ease::InOutQuad;
    floating.loops = engine::TweenSettings::Forever;
    floating.loop = engine::Loop::PingPong;
}

void YouSpinMeAround_animation::start() {
    engine::Tween::rotateBy(object(), {0, SpinDegrees, 0}, animationTime, spin);
    // One way of the float takes 5 * 0.2 = 1 second, so up and back takes 2.
    if (FloatUpAndDown)
        engine::Tween::moveBy(object(), {0, FloatHeight, 0}, animationTime * FloatShare, floating);
}

void PingPongMotion_animation::awake() {
    animationTime = SwaySeconds;
    sway.ease = engine::Ease::InOutQuad;
    sway.loops = engine::TweenSettings::Forever;
    sway.loop = engine::Loop::PingPong;
}

void PingPongMotion_animation::start() {
    engine::Tween::rotateBy(object(), {0, SwayDegrees, 0}, animationTime, sway);
}
