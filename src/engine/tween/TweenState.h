/// The inside of one tween, shared by `Tween` and the `Tweens` step. Not for game code.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenSettings.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

enum class TweenKind {
    Move,
    MoveLocal,
    MoveBy,
    Scale,
    Rotate,
    RotateBy,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeRotation,
    Value,
};

struct TweenState {
    uint64_t id = 0;
    TweenKind kind = TweenKind::Value;
    Ref<Object> target;
    bool hasTarget = false; // a value tween may belong to no object
    TweenSettings settings;
    float seconds = 0;

    vec4 from{0};    // the start (taken when the delay is over, except for values)
    vec4 to{0};      // the goal; the amount of the relative kinds; the strength of a shake
    vec3 applied{0}; // what the relative kinds have added so far
    vec3 turn{0};    // a rotation's way from start to goal, per axis, degrees
    int vibrato = 10;
    float elasticity = 1;
    bool fadeOut = true;
    std::vector<vec3> shakePoints; // the jolts of a shake, rest at both ends
    std::function<void(vec4)> onValue;

    float delayLeft = 0;
    float elapsed = 0; // seconds into the current play
    int playsDone = 0;
    bool started = false;
    bool dead = false;
};

} // namespace engine::detail
