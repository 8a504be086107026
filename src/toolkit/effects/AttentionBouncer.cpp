/*
 * Remembers the object's scale, runs an endless scale tween over it and restores it at the end.
 */
#include "toolkit/effects/AttentionBouncer.h"

#include "toolkit/effects/VarnoCurves.h"

void AttentionBouncer::start() {
    originalScale = transform().localScale();
    engine::TweenSettings settings;
    settings.ease = engine::Easing(VarnoCurves::getCurve(VarnoCurves::VarnoCurve::controllerAttenttion));
    settings.loops = engine::TweenSettings::Forever;
    settings.loop = engine::Loop::Restart;
    scaleTween = engine::Tween::scale(object(), engine::vec3(BounceScale), BounceSeconds, settings);
}

void AttentionBouncer::onDestroy() {
    // Stopped before the scale is restored, since a live tween would write over it.
    if (scaleTween.active()) scaleTween.stop();
    transform().setLocalScale(originalScale);
}
