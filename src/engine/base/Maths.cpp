/*
 * Turns the engine's Euler convention into quaternions and back, and supplies easing, angle and
 * colour helpers. The two Euler conversions must keep the same y * x * z order, or rotations would
 * not survive a round trip. The interpolating functions limit t through clamp01, and lerpAngle
 * gets its short way round from deltaAngle. The only state carried between calls is the velocity
 * that a smoothDamp caller owns.
 */
#include "engine/base/Maths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

quat eulerToQuat(vec3 degrees) {
    const quat aboutX = glm::angleAxis(degrees.x * DegToRad, vec3{1, 0, 0});
    const quat aboutY = glm::angleAxis(degrees.y * DegToRad, vec3{0, 1, 0});
    const quat aboutZ = glm::angleAxis(degrees.z * DegToRad, vec3{0, 0, 1});
    // Applied to a vector from the right: z first, then x, then y.
    return aboutY * aboutX * aboutZ;
}

vec3 quatToEuler(quat q) {
    // Inverse of y * x * z. The matrix element m[2][1] (column 2, row 1) is -sin(x).
    const mat4 m = glm::mat4_cast(glm::normalize(q));
    // Rounding can push the element just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // y and z each come from two elements that share the factor cos(x). Past about 89.2 degrees of
    // pitch that factor is too near zero to use.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 only y - z can be recovered: y = 30, z = 10 comes back as y = 20, z = 0.
        z = 0;
    }
    auto wrap = [](float radians) {
        float deg = radians * RadToDeg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
        if (deg >= 360.0f) deg -= 360.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

quat angleAxis(float degrees, vec3 axis) {
    return glm::angleAxis(degrees * DegToRad, glm::normalize(axis));
}

quat lookRotation(vec3 forward, vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return quat{1, 0, 0, 0};
    const vec3 f = glm::normalize(forward);
    vec3 r = glm::cross(up, f);
    // With `up` along `forward` the cross product vanishes, so another axis is used: looking
    // straight up with the default `up` gives r = (-1, 0, 0) and u = (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(vec3{0, 0, 1} == f ? vec3{1, 0, 0} : vec3{0, 0, 1}, f);
    r = glm::normalize(r);
    const vec3 u = glm::cross(f, r);
    glm::mat3 basis{r, u, f};
    return glm::normalize(glm::quat_cast(basis));
}

int roundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
int64_t roundToInt64(double value) {
    return static_cast<int64_t>(std::nearbyint(value));
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float inverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : clamp01((value - a) / (b - a));
}
float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

vec3 moveTowards(vec3 current, vec3 target, float maxDelta) {
    const vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

float deltaAngle(float current, float target) {
    // fmod keeps the sign: from 350 to 10 gives -340, which the next lines turn into +20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + deltaAngle(a, b) * clamp01(t);
}

float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    smoothSeconds = std::max(0.0001f, smoothSeconds);
    const float omega = 2.0f / smoothSeconds;
    const float x = omega * deltaSeconds;
    // A polynomial approximation of exp(-x); for x of 0 or more it stays within 0..1, however long
    // the step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaSeconds;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaSeconds > 0 ? (result - target) / deltaSeconds : 0.0f;
    }
    return result;
}

vec3 smoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothSeconds, deltaSeconds),
            smoothDamp(current.y, target.y, velocity.y, smoothSeconds, deltaSeconds),
            smoothDamp(current.z, target.z, velocity.z, smoothSeconds, deltaSeconds)};
}

bool approximately(float a, float b) {
    // The tolerance grows with the values, 0.001 at 1000, and the floor of 1e-7 takes over near
    // zero.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-7f);
}

Color colorFromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') return {1, 1, 1, 1};
    const size_t length = std::strlen(hex + 1);
    if (length != 6 && length != 8) return {1, 1, 1, 1};
    char* end = nullptr;
    const unsigned long bits = std::strtoul(hex + 1, &end, 16);
    if (end != hex + 1 + length) return {1, 1, 1, 1};
    // Six digits get a full alpha byte: "#FF8000" becomes 0xFF8000FF, giving about (1, 0.502, 0,
    // 1).
    const unsigned long rgba = length == 6 ? (bits << 8) | 0xFF : bits;
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
}

} // namespace engine
