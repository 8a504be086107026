/*
 * Turns progress into an eased value by closed formulas, keeping no state between calls. ease()
 * settles both end points itself and passes only progress strictly between 0 and 1 to shape(),
 * which picks the formula. Out and in-out forms of the powers, and the in and in-out bounces, are
 * mirrored from a single base form. An Easing asks its curve when it holds one and ease()
 * otherwise.
 */
#include "engine/tween/Ease.h"

#include "engine/animation/Curve.h"
#include "engine/base/Maths.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float BackOvershoot = 1.70158f; // about a 10% overshoot
constexpr float BackInOutOvershoot = 1.70158f * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3; // radians per unit of 10 t
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float inPower(float t, int n) {
    return power(t, n);
}
float outPower(float t, int n) {
    return 1 - power(1 - t, n);
}
float inOutPower(float t, int n) {
    return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness. As n is d squared, the first reaches 1 at t = 1 / d; the
// later ones are shifted and raised to meet 1 at their edges, as 0.25 + 0.75 does for the second.
// Changing n or d alone opens gaps between them.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float shape(Ease e, float t) {
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return inPower(t, 2);
    case Ease::OutQuad:
        return outPower(t, 2);
    case Ease::InOutQuad:
        return inOutPower(t, 2);
    case Ease::InCubic:
        return inPower(t, 3);
    case Ease::OutCubic:
        return outPower(t, 3);
    case Ease::InOutCubic:
        return inOutPower(t, 3);
    case Ease::InQuart:
        return inPower(t, 4);
    case Ease::OutQuart:
        return outPower(t, 4);
    case Ease::InOutQuart:
        return inOutPower(t, 4);
    case Ease::InQuint:
        return inPower(t, 5);
    case Ease::OutQuint:
        return outPower(t, 5);
    case Ease::InOutQuint:
        return inOutPower(t, 5);
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - power(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack:
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackInOutOvershoot;
        return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                        : (power(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                   : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2 + 1;
    case Ease::InBounce:
        return 1 - outBounce(1 - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then runs linear.
    return t;
}

} // namespace

// The negated test also sends a NaN to 0. Without the pin at 1, OutExpo would stop at 1 - 1/1024.
float ease(Ease e, float t) {
    // The formulas of expo, elastic and bounce miss their end points by a little; pin them.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return shape(e, t);
}

// A null curve falls back to the named easing, so that has to be Linear here; the member's default
// is OutExpo.
Easing::Easing(std::shared_ptr<const Curve> curve) : m_ease(Ease::Linear), m_curve(std::move(curve)) {}

float Easing::operator()(float t) const {
    // The curve's value is returned unpinned, so a curve that does not end on 1 leaves the tween
    // off its goal.
    if (m_curve) return m_curve->evaluate(std::clamp(t, 0.0f, 1.0f));
    return ease(m_ease, t);
}

} // namespace engine
