/*
 * Evaluates a keyframed curve as cubic Hermite segments between neighbouring keys. The binary
 * search in `evaluate()` depends on `m_keys` being in time order, so the constructor, `setKeys()`,
 * `addKey()` and `afterLoad()` each restore or keep that order. A time outside the keys is first
 * folded back by `wrapTime()`; the segment's end slopes then come from the keys or, where a
 * tangent is NaN, from the neighbours.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool byTime(const CurveKey& a, const CurveKey& b) {
    return a.time < b.time;
}

/// Folds `time` into start..start+span the way `wrap` continues the curve.
float wrapTime(float time, float start, float span, CurveWrap wrap) {
    // `span` has to be above zero, as `fmod` by zero gives NaN; `evaluate()` returns early
    // otherwise. `fmod` keeps the sign of its first argument, hence the added period: with start 0
    // and span 2, Loop turns -0.5 into 1.5 and PingPong turns 3 into 1.
    switch (wrap) {
    case CurveWrap::Clamp:
        return std::clamp(time, start, start + span);
    case CurveWrap::Loop: {
        float u = std::fmod(time - start, span);
        if (u < 0) u += span;
        return start + u;
    }
    case CurveWrap::PingPong: {
        float u = std::fmod(time - start, 2 * span);
        if (u < 0) u += 2 * span;
        return start + (u > span ? 2 * span - u : u);
    }
    }
    return time;
}

} // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap before, CurveWrap after)
    : m_before(before), m_after(after) {
    setKeys(std::move(keys));
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    return linear({{t0, v0}, {t1, v1}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::steps(std::vector<CurveKey> keys) {
    for (CurveKey& k : keys)
        k.in = k.out = CurveKey::Step;
    return Curve(std::move(keys));
}

Curve Curve::linear(std::vector<CurveKey> keys) {
    // Slopes are taken from neighbours by index, so the sort comes first. Equal slopes at both
    // ends make the cubic a straight line: (0, 0) to (2, 4) gives 2 and 2, and the value at time 1
    // is 2.
    std::stable_sort(keys.begin(), keys.end(), byTime);
    for (size_t i = 0; i < keys.size(); ++i) {
        auto slope = [&](size_t a, size_t b) {
            const float dt = keys[b].time - keys[a].time;
            return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        keys[i].in = i > 0 ? slope(i - 1, i) : 0.0f;
        keys[i].out = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
    return Curve(std::move(keys));
}

void Curve::setKeys(std::vector<CurveKey> keys) {
    m_keys = std::move(keys);
    std::stable_sort(m_keys.begin(), m_keys.end(), byTime);
}

void Curve::addKey(CurveKey key) {
    // Goes in after keys of the same time, as the stable sort would leave it.
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key, byTime);
    m_keys.insert(at, key);
}

bool Curve::afterLoad() {
    std::stable_sort(m_keys.begin(), m_keys.end(), byTime);
    return true;
}

float Curve::smoothSlope(size_t i) const {
    // Flat at the ends; through the middle keys, parallel to the line joining the neighbours.
    if (i == 0 || i + 1 >= m_keys.size()) return 0;
    const float dt = m_keys[i + 1].time - m_keys[i - 1].time;
    return dt > 0 ? (m_keys[i + 1].value - m_keys[i - 1].value) / dt : 0.0f;
}

float Curve::slopeOut(size_t i) const {
    return std::isnan(m_keys[i].out) ? smoothSlope(i) : m_keys[i].out;
}
float Curve::slopeIn(size_t i) const {
    return std::isnan(m_keys[i].in) ? smoothSlope(i) : m_keys[i].in;
}

float Curve::evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const float start = m_keys.front().time;
    const float span = m_keys.back().time - start;
    if (m_keys.size() == 1 || span <= 0) return m_keys.front().value;
    if (time < start)
        time = wrapTime(time, start, span, m_before);
    else if (time > start + span)
        time = wrapTime(time, start, span, m_after);

    // The segment a..b holding `time`.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    if (next == m_keys.end()) return m_keys.back().value;
    if (next == m_keys.begin()) return m_keys.front().value;
    const size_t b = static_cast<size_t>(next - m_keys.begin());
    const size_t a = b - 1;
    const CurveKey& ka = m_keys[a];
    const CurveKey& kb = m_keys[b];
    // Above zero even where keys share a time: the search leaves `ka.time <= time < kb.time`.
    const float dt = kb.time - ka.time;
    const float ma = slopeOut(a);
    const float mb = slopeIn(b);
    // A step has to return before the arithmetic: infinity times the zero weight at s = 0 is NaN.
    if (std::isinf(ma) || std::isinf(mb)) return ka.value;

    // Cubic Hermite segment.
    const float s = (time - ka.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * ka.value + (s3 - 2 * s2 + s) * dt * ma + (-2 * s3 + 3 * s2) * kb.value +
           (s3 - s2) * dt * mb;
}

} // namespace engine
