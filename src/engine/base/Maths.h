/// Vector maths for the whole game: GLM types plus the engine's conventions.
///
/// Space is left-handed with y up and +z forward. Euler angles are degrees, applied about z, then x,
/// then y. Rounding to an integer takes halves to even.
#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// A colour with components 0..1; a plain vec4 with readable names.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

/// The rotation of Euler angles in degrees: about z, then x, then y.
quat eulerToQuat(vec3 degrees);
/// Euler angles in degrees (x and y in 0..360, z in 0..360) that give back `rotation`.
vec3 quatToEuler(quat rotation);
/// A rotation of `degrees` about `axis`.
quat angleAxis(float degrees, vec3 axis);
/// The rotation that turns +z to `forward` with y as close to `up` as it can be.
quat lookRotation(vec3 forward, vec3 up = {0, 1, 0});

/// Rounds halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
int roundToInt(float value);
int64_t roundToInt64(double value);

float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float value);
float clamp01(float value);
float moveTowards(float current, float target, float maxDelta);
vec3 moveTowards(vec3 current, vec3 target, float maxDelta);
/// Interpolates angles in degrees the short way round.
float lerpAngle(float a, float b, float t);
/// The signed difference from `current` to `target` in degrees, -180..180.
float deltaAngle(float current, float target);
/// Critically damped spring towards `target`; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
vec3 smoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothSeconds, float deltaSeconds);

/// True when a and b differ by less than a few float steps of their size.
bool approximately(float a, float b);

/// Colour from "#RRGGBB" or "#RRGGBBAA"; opaque white when the text is not a colour.
Color colorFromHex(const char* hex);

} // namespace engine
