/*
 * Keeps one generator state for the whole program and derives integers, floats, vectors and
 * rotations from next(). Equal seeds followed by the same calls give the same results, so adding,
 * dropping or reordering a draw shifts what later calls return.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace engine {
namespace {

Random::State& current() {
    // Fixed starting words make draws repeatable even before seed() is called.
    static Random::State state = [] {
        Random::State s;
        s.words = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x71374491u};
        return s;
    }();
    return state;
}

uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t splitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

void Random::seed(uint32_t seed) {
    State& s = current();
    for (uint32_t& word : s.words)
        word = splitMix(seed);
    // An all-zero state would only ever produce zeros.
    if (s.words == std::array<uint32_t, 4>{}) s.words[0] = 1;
}

Random::State Random::state() {
    return current();
}
void Random::setState(const State& state) {
    current() = state;
}

uint32_t Random::next() {
    // xoshiro128**
    auto& s = current().words;
    const uint32_t result = rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64-bit arithmetic holds the full int span. The product's high half scales the draw:
    // 0x80000000 over a span of 6 gives 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive +
                            static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

float Random::value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the top draw reach 1.
    return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

vec3 Random::insideUnitSphere() {
    for (;;) {
        // Points of the cube outside the sphere are thrown away, so the number of draws varies.
        // The braces fix the draw order as x, y, z.
        const vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

vec3 Random::onUnitSphere() {
    for (;;) {
        const vec3 p = insideUnitSphere();
        const float length = glm::length(p);
        if (length > 1e-4f) return p / length;
    }
}

vec2 Random::insideUnitCircle() {
    for (;;) {
        const vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

quat Random::rotation() {
    // Uniform over the sphere of unit quaternions.
    const float u1 = value();
    const float u2 = value() * 2.0f * Pi;
    const float u3 = value() * 2.0f * Pi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(quat{a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)});
}

} // namespace engine
