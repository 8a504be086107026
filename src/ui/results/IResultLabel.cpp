/*
 * Runs each label animation as a tween plus a timer that marks its end. A subclass supplies the
 * widget and its resting scale. An animated show ends in ready, which calls the subclass's hook
 * and then raises the signal, while a fade-out ends by disabling the widget. They share one timer,
 * so a new animation replaces the pending end of the last. The Immediate option sets the final
 * look and arms no timer.
 */
#include "ui/results/IResultLabel.h"

#include "core/controller/Kelvane.h"
#include "core/timing/Timer.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITweens.h"
#include "toolkit/effects/VarnoCurves.h"

using namespace engine;

void IResultLabel::slam(Object& target, vec3 base) {
    // Enlarged at once, before the tween's first step, so the target is not seen at rest size. The
    // caller passes `base` because an interrupted slam leaves the target at some scale in between.
    target.transform().setLocalScale(base * SlamStartScale);
    UITweenScale* tween = UITweenScale::begin(target, SlamSeconds, base);
    tween->from = base * SlamStartScale;
    tween->setCurve(VarnoCurves::getCurve(VarnoCurves::VarnoCurve::slamIn));
    // Captures nothing of the label, so unlike the fade timer it needs no check that the label
    // still exists.
    Timer::doThisAndSelfDestruct(SlamSoundDelay, [] {
        Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(SlamSound)});
    });
}

void IResultLabel::showNow() {
    if (UILabel* label = widget()) {
        label->setAlpha(1);
        label->setEnabled(true);
    }
}

void IResultLabel::hideNow() {
    if (UILabel* label = widget()) {
        // A fade still running would go on writing its own alpha over the zero set next.
        if (auto* fade = label->object().getComponent<UITweenAlpha>()) fade->setEnabled(false);
        label->setAlpha(0);
        label->setEnabled(false);
    }
}

void IResultLabel::slamWidget() {
    showNow();
    if (UILabel* label = widget()) slam(label->object(), baseScale());
}

void IResultLabel::armFadeTimer(float seconds, void (IResultLabel::*then)()) {
    if (!fadeTimer) fadeTimer = object().addComponent<Timer>();
    fadeTimer->resetClear();
    // The callback tests this reference when it fires, so a label destroyed in the meantime is not
    // called.
    Ref<IResultLabel> self(this);
    fadeTimer->setTimer(
        seconds,
        [self, then] {
            if (self) (self.get()->*then)();
        },
        false);
}

void IResultLabel::ready() {
    beforeReady();
    hasCompletedShowingEvent.raise();
}

void IResultLabel::disableWidget() {
    if (UILabel* label = widget()) label->setEnabled(false);
}

void IResultLabel::showSlamIn(ResultLabelDisplayOption _option) {
    if (_option == ResultLabelDisplayOption::Immediate) {
        showNow();
        return;
    }
    slamWidget();
    // With the default rest of 1 second, ready comes 0.255 + 1 = 1.255 seconds after the slam
    // starts.
    armFadeTimer(SlamSeconds + showDuration, &IResultLabel::ready);
}

void IResultLabel::showFadeIn(ResultLabelDisplayOption _option) {
    UILabel* label = widget();
    // Without a widget there is nothing to fade, so no timer is armed and no ready signal follows.
    if (_option == ResultLabelDisplayOption::Immediate || !label) {
        showNow();
        return;
    }
    label->setEnabled(true);
    label->setAlpha(0);
    UITweenAlpha::begin(label->object(), fadeDuration, 1)->from = 0;
    armFadeTimer(fadeDuration + showDuration, &IResultLabel::ready);
}

void IResultLabel::hide(ResultLabelDisplayOption _option) {
    UILabel* label = widget();
    if (_option == ResultLabelDisplayOption::Immediate || !label) {
        hideNow();
        return;
    }
    label->setAlpha(1);
    UITweenAlpha::begin(label->object(), fadeDuration, 0)->from = 1;
    armFadeTimer(fadeDuration, &IResultLabel::disableWidget);
}

void IResultLabel::onDisable() {
    // Disabling can cut a slam short, so the resting scale is put back and the timer cleared;
    // otherwise the label could return oversized or signal ready while hidden.
    if (UILabel* label = widget()) label->object().transform().setLocalScale(baseScale());
    if (fadeTimer) fadeTimer->resetClear();
    hideNow();
}

void IResultLabel::describe(Fields& f) {
    f.add("fadeDuration", fadeDuration).add("showDuration", showDuration);
}
