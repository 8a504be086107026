/*
 * Draws random start values and samples keyed curves. Both evaluate overloads pass their keys to
 * one template and differ only in what they read from a key and in the neutral multiplier they
 * give for no keys.
 */
#include "engine/particles/ParticleCurves.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

/// The value of keyed data at t: flat before the first and after the last key, straight between.
template <class Key, class Value, class Read>
Value sample(const std::vector<Key>& keys, float t, Value none, Read read) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return read(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key at or after t ends the segment, so of two keys sharing a time the earlier
        // rules at that instant and the later just after.
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0 ? (t - a.time) / span : 1.0f;
            return read(a) + (read(b) - read(a)) * f;
        }
    }
    return read(keys.back());
}

} // namespace

float FloatRange::pick() const {
    return min == max ? min : Random::range(min, max);
}

Color ColorRange::pick() const {
    if (from == to) return from;
    return glm::mix(from, to, Random::value());
}

float evaluate(const LifeCurve& curve, float t) {
    return sample(curve, t, 1.0f, [](const LifeKey& k) { return k.value; });
}

Color evaluate(const Gradient& gradient, float t) {
    return sample(gradient, t, Color{1}, [](const GradientKey& k) { return k.color; });
}

} // namespace engine
