/*
 * Restarts a scale tween on its own object when the key is released, with the curve, duration and
 * target read from the described fields.
 */
#include "core/debug/TestScript.h"

#include "core/debug/DevKeys.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "toolkit/effects/VarnoCurves.h"

void TestScript::describe(engine::Fields& f) {
    f.add("curve", curve).add("time", time).add("scaleMutliplier", scaleMutliplier).add("scale", scale);
}

void TestScript::update() {
    if (DevKeys::enabled() && engine::Input::keyUp(engine::Key::T)) tweenScale();
}

void TestScript::tweenScale() {
    transform().setLocalScale(engine::vec3(1)); // every press starts from scale 1
    engine::TweenSettings settings;
    settings.ease = VarnoCurves::getCurve(static_cast<VarnoCurves::VarnoCurve>(curve));
    // The target is a product: scale 2 with multiplier 1.5 ends at 3, while the defaults go from 1
    // to 1.
    engine::Tween::scale(object(), scale * scaleMutliplier, time, std::move(settings));
}
