/// Damage and push falloff across a hit volume: what share of the full value is kept at a
/// distance given as a fraction of the volume's radius (0 at the centre, 1 at the edge).
#pragma once

#include "engine/scene/Fields.h"

#include <algorithm>
#include <array>
#include <string_view>

/// Percent of the value kept at the edge of the volume; content writes the number.
enum class FallofType {
    Linear0 = 0,
    Constant = 100,
    Linear10 = 10,
    Linear50 = 50,
    Linear75 = 75,
    Linear90 = 90,
    Linear20 = 20,
    Linear30 = 30,
};

class Fallof {
public:
    static float getFallofMultiplier(FallofType _t) { return static_cast<float>(_t) / 100.0f; }
    /// From the type's share at distance 0 up to 1 at distance 1 and beyond.
    static float getFallof(FallofType _type, float distance) {
        const float t = std::clamp(distance, 0.0f, 1.0f);
        const float from = getFallofMultiplier(_type);
        return from + (1.0f - from) * t;
    }
    static float getFallOffToValue(FallofType _type, float _distance, float _value) {
        return getFallof(_type, _distance) * _value;
    }
};
