/// The one seeded random generator every game rule draws from, so that a seed replays a run.
///
/// Integer ranges include the lower bound and exclude the upper; float ranges include both.
#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    /// The whole generator state; save it, draw under a temporary seed, then put it back.
    struct State {
        std::array<uint32_t, 4> words{};
        friend bool operator==(const State&, const State&) = default;
    };

    static void seed(uint32_t seed);
    static State state();
    static void setState(const State& state);

    /// min..max-1; `min` when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// min..max, both included.
    static float range(float minInclusive, float maxInclusive);
    /// 0..1, both included.
    static float value();
    static quat rotation();
    static vec3 insideUnitSphere();
    static vec3 onUnitSphere();
    static vec2 insideUnitCircle();

    /// Raw 32 random bits.
    static uint32_t next();
};

} // namespace engine
