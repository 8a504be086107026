/*
 * Runs a fixed pool of tweens that move a vector from a start to an end value along an easing
 * curve. Adding a tween claims a free slot and appends its id to a packed alive list; each update
 * walks a copy of that list and steps the tweens on it. A step counts down the delay, evaluates
 * the curve, then advances the time, and at the end of a pass either restarts the tween or frees
 * its slot. The result is left in the slot's current value.
 */
#include "toolkit/tween/Tweener.h"

#include "core/timing/ConstantTime.h"

#include <algorithm>
#include <cmath>

using engine::vec3;

namespace {

constexpr float Overshoot = 1.70158f;        // the back styles' reach past the ends
constexpr float InOutOvershoot = 2.5949094f; // 1.70158 × 1.525
constexpr float TwoPi = 6.2831855f;
constexpr float BounceStrength = 7.5625f;
constexpr float BounceFirst = 0.36363637f;        // 1 / 2.75
constexpr float BounceSecond = 0.72727275f;       // 2 / 2.75
constexpr float BounceThird = 0.90909094f;        // 2.5 / 2.75
constexpr float BounceSecondMiddle = 0.54545456f; // 1.5 / 2.75
constexpr float BounceThirdMiddle = 0.8181818f;   // 2.25 / 2.75
constexpr float BounceLastMiddle = 0.95454544f;   // 2.625 / 2.75
constexpr float ElasticPeriod = 0.3f;             // of the duration

// Four parabolas joined where each reaches 1, the moments of impact. The first climbs from 0 to 1
// at u = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles, and the last
// ends at 1 for u = 1.
float bounce(float u) {
    if (u < BounceFirst) return BounceStrength * u * u;
    if (u < BounceSecond) {
        u -= BounceSecondMiddle;
        return BounceStrength * u * u + 0.75f;
    }
    if (u < BounceThird) {
        u -= BounceThirdMiddle;
        return BounceStrength * u * u + 0.9375f;
    }
    u -= BounceLastMiddle;
    return BounceStrength * u * u + 0.984375f;
}

/// The eased value at time `t` of a pass of `d` seconds from `b` by `c`; nothing for an unknown
/// style. `complete` is the step that reaches the end.
void ease(Tweener::Tween& tween, float p, float t, float d, bool complete) {
    // Each style scales this change by its curve and adds the start, so falling values need no
    // special case.
    const vec3 b = tween.startVal;
    const vec3 c = tween.endVal - tween.startVal;
    switch (tween.tweenStyle) {
    case TweenStyle::linear:
        tween.currentVal = b + c * p;
        break;
    case TweenStyle::in_quad: {
        const float u = t / d;
        tween.currentVal = b + c * (u * u);
        break;
    }
    case TweenStyle::out_quad: {
        const float u = t / d;
        tween.currentVal = b - c * (u * (u - 2));
        break;
    }
    case TweenStyle::in_out_quad: {
        // Time is counted in half passes, so u runs from 0 to 2 and both branches give b + c / 2
        // at u = 1.
        float u = t / (d / 2);
        if (u < 1) {
            tween.currentVal = b + c / 2.0f * (u * u);
        } else {
            u -= 1;
            tween.currentVal = b - c / 2.0f * (u * (u - 2) - 1);
        }
        break;
    }
    case TweenStyle::in_out_cubic: {
        float u = t / (d / 2);
        if (u < 1) {
            tween.currentVal = b + c / 2.0f * (u * u * u);
        } else {
            u -= 2;
            tween.currentVal = b + c / 2.0f * (u * u * u + 2);
        }
        break;
    }
    case TweenStyle::out_bounce:
        tween.currentVal = b + c * bounce(t / d);
        break;
    // Dips behind the start first: halfway through, the factor is 0.25 × (1.35079 - 1.70158),
    // about -0.088. The out style mirrors this and passes the end by as much.
    case TweenStyle::ease_in_back: {
        const float u = t / d;
        tween.currentVal = b + c * (u * u * ((Overshoot + 1) * u - Overshoot));
        break;
    }
    case TweenStyle::ease_out_back: {
        const float u = t / d - 1;
        tween.currentVal = b + c * (u * u * ((Overshoot + 1) * u + Overshoot) + 1);
        break;
    }
    case TweenStyle::ease_in_out_back: {
        float u = t / (d / 2);
        if (u < 1) {
            tween.currentVal = b + c / 2.0f * (u * u * ((InOutOvershoot + 1) * u - InOutOvershoot));
        } else {
            u -= 2;
            tween.currentVal = b + c / 2.0f * (u * u * ((InOutOvershoot + 1) * u + InOutOvershoot) + 2);
        }
        break;
    }
    case TweenStyle::out_elastic: {
        // Eases x alone and copies it into y and z; the two ends are the full vectors.
        if (t == 0) {
            tween.currentVal = tween.startVal;
        } else if (complete) {
            tween.currentVal = b + c;
        } else {
            // The quarter-period shift makes the sine -1 at t = 0, so the curve leaves from the
            // start value. With d = 1 and t = 0.15 the sine is 1 and the decay about 0.354, so a
            // tween from 0 to 1 stands near 1.354.
            const float period = d * ElasticPeriod;
            const float s = period / 4;
            const float v =
                c.x * std::pow(2.0f, -10 * t / d) * std::sin((t - s) * TwoPi / period) + c.x + b.x;
            tween.currentVal = vec3(v);
        }
        break;
    }
    }
}

} // namespace

Tweener::Tweener(int maxTweens)
    : m_maxTweens(std::max(maxTweens, 0)), m_tweens(m_maxTweens), m_aliveList(m_maxTweens, 0),
      m_stepList(m_maxTweens, 0) {}

// Returns the lowest free slot, so the id of an ended tween is soon handed out again; an id kept
// past the end may then address a different tween.
int Tweener::getFreeTweenId() const {
    for (int i = 0; i < m_maxTweens; ++i)
        if (!m_tweens[i].alive) return i;
    return -1;
}

int Tweener::addTween(TweenStyle tweenStyle, vec3 startValue, vec3 endValue, float duration, float delay) {
    const int id = getFreeTweenId();
    if (id < 0) return -1;
    Tween& t = m_tweens[id];
    t.alive = true;
    t.tweenStyle = tweenStyle;
    t.startVal = startValue;
    t.endVal = endValue;
    t.duration = duration;
    t.delay = delay;
    t.time = 0;
    t.repeatTimes = 1;
    t.mirrored = false;
    m_aliveList[m_tweensAlive++] = id;
    return id;
}

int Tweener::addTween(TweenStyle tweenStyle, float startValue, float endValue, float duration, float delay) {
    return addTween(tweenStyle, vec3{startValue, 0, 0}, vec3{endValue, 0, 0}, duration, delay);
}

// Unknown and already ended ids are ignored. Later ids shift down to keep the list packed and in
// order: removing 7 from 4, 7, 2 leaves 4, 2.
void Tweener::removeTween(int id) {
    if (id < 0 || id >= m_maxTweens || !m_tweens[id].alive) return;
    m_tweens[id].alive = false;
    auto used = m_aliveList.begin() + m_tweensAlive;
    auto found = std::find(m_aliveList.begin(), used, id);
    if (found == used) return;
    std::move(found + 1, used, found);
    --m_tweensAlive;
    m_aliveList[m_tweensAlive] = -1;
}

void Tweener::update() {
    const float dt = m_useFixedTimeStep ? m_timeStep : ConstantTime::deltaTime();
    // A tween that ends leaves the alive list at once; step the list as it stood.
    const int count = m_tweensAlive;
    std::copy_n(m_aliveList.begin(), count, m_stepList.begin());
    for (int i = 0; i < count; ++i) {
        const int id = m_stepList[i];
        Tween& tween = m_tweens[id];
        if (tween.alive) step(tween, id, dt);
    }
}

void Tweener::step(Tween& tween, int id, float dt) {
    // The delay runs once, before the first pass, and repeats do not wait again. With a delay of
    // 0.05 and steps of 0.1, the first update holds the start value and the second begins the
    // curve at time 0.
    if (tween.delay > 0) {
        tween.delay -= dt; // what dt overshoots the delay by is dropped
        tween.currentVal = tween.startVal;
        return;
    }
    // A duration of zero or less jumps to the end value on the first step after the delay, which
    // also avoids dividing by zero.
    const bool instant = tween.duration <= 0;
    const float p = instant ? 1.0f : limitBetween(tween.time / tween.duration, 0, 1);
    // The exact comparison works because the clamp returns 1 itself once the time reaches the
    // duration.
    const bool complete = p == 1;
    if (instant) {
        tween.currentVal = tween.endVal;
    } else {
        ease(tween, p, complete ? tween.duration : tween.time, tween.duration, complete);
    }
    if (!complete) {
        // Time advances after the evaluation, so the first step shows the start value.
        tween.time += dt;
        return;
    }
    // A negative count is never decremented and so repeats until the tween is removed; a count of
    // 0 ends after the current pass, just as 1 does.
    if (tween.repeatTimes >= 1) --tween.repeatTimes;
    if (tween.repeatTimes != 0) {
        tween.time = 0;
        if (tween.mirrored) std::swap(tween.startVal, tween.endVal);
    } else {
        removeTween(id);
    }
}

// Takes the id of a slot in the pool, unchecked, so the -1 of a failed add must not be passed. For
// a mirrored tween a repeat means out and back: 3 becomes 6 passes, whether the mirror is set
// before or after.
void Tweener::setTweenRepeatTimes(int id, int repeats) {
    Tween& t = m_tweens[id];
    t.repeatTimes = t.mirrored && repeats > 0 ? repeats * 2 : repeats;
}

void Tweener::setTweenMirror(int id) {
    Tween& t = m_tweens[id];
    if (t.mirrored) return;
    t.mirrored = true;
    t.repeatTimes *= 2;
}

float Tweener::limitBetween(float val, float minVal, float maxVal) {
    return std::min(std::max(val, minVal), maxVal);
}
