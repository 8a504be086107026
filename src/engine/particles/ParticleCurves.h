/// The small value types of particle settings: a number or colour picked at random between two,
/// and curves and gradients over a particle's life (or a trail's length) given by a few keys.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace engine {

/// A number picked anew for each particle, anywhere from `min` to `max`; a constant when the two
/// are equal. Content writes `{ min: 0.4, max: 0.8 }`.
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange constant(float value) { return {value, value}; }
    /// Draws from `engine::Random` unless the range is a constant.
    float pick() const;
    void describe(Fields& f) { f.add("min", min).add("max", max); }
};

/// A colour picked for each particle between `from` and `to` (one random blend of the two).
struct ColorRange {
    Color from{1};
    Color to{1};

    static ColorRange constant(Color color) { return {color, color}; }
    Color pick() const;
    void describe(Fields& f) { f.add("from", from).add("to", to); }
};

struct LifeKey {
    float time = 0; // 0..1 of the life or length
    float value = 1;
    void describe(Fields& f) { f.add("time", time).add("value", value); }
};

/// A multiplier over 0..1 given by keys in time order: straight lines between them, flat beyond
/// the first and the last. Without keys it is 1 throughout. Content writes a list of keys.
using LifeCurve = std::vector<LifeKey>;
float evaluate(const LifeCurve& curve, float t);

struct GradientKey {
    float time = 0; // 0..1
    Color color{1};
    void describe(Fields& f) { f.add("time", time).add("color", color); }
};

/// A colour multiplier over 0..1 from keys in time order, blended straight between them (alpha
/// too); white without keys.
using Gradient = std::vector<GradientKey>;
Color evaluate(const Gradient& gradient, float t);

} // namespace engine
