/*
 * Each effect starts a scale tween on the letter's object, gives it a curve and returns while it
 * runs.
 */
#include "ui/daily/MessageLetterEffect.h"

#include "core/timing/Timer.h"
#include "engine/widgets/UITweens.h"
#include "round/letters/Letter.h"
#include "toolkit/effects/VarnoCurves.h"

using engine::UITweenScale;

void MessageLetterEffect::showLetterCompleteEffect(Letter& letter) {
    engine::Object& target = letter.object();
    UITweenScale* tween =
        UITweenScale::begin(target, LETTERBOUNCE_TIME, target.transform().localScale() * 2.0f);
    tween->setCurve(VarnoCurves::getCurve(VarnoCurves::VarnoCurve::letterBounce));
    // The light comes on after 0.05 s, when the letter may already be gone, so the timer holds a
    // Ref and tests it.
    engine::Ref<Letter> lit(&letter);
    Timer::doThisAndSelfDestruct(LETTERBOUNCE_TIME / 10, [lit] {
        if (lit) lit->setHighlight(true);
    });
}

void MessageLetterEffect::Slam(Letter& letter, float duration) {
    engine::Object& target = letter.object();
    target.transform().setLocalScale(engine::vec3(0));
    // The end scale comes from the standard one because the letter's own was just set to zero.
    UITweenScale* tween = UITweenScale::begin(target, duration, Letter::LETTER__LOCAL_SCALE * SlamScale);
    tween->from = engine::vec3(0);
    tween->setCurve(VarnoCurves::getCurve(VarnoCurves::VarnoCurve::slamIn));
}
