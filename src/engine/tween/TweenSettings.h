/// The options of a tween, as one value: build a set once (a component's "grow" and "shrink"
/// tweens) and start it as often as needed, or set single options on the handle a tween returns.
#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace engine {

/// How a tween with more than one play goes on: from the start again, or back the way it came.
enum class Loop { Restart, PingPong };

struct TweenSettings {
    /// Plays of `loops` that never end.
    static constexpr int Forever = -1;

    Easing ease = Ease::OutExpo;
    /// Seconds before the first play; the start values are taken when it is over.
    float delay = 0;
    /// How many plays: 1 plays once; with `PingPong` every second play runs backwards, so 2 is
    /// there and back. `Forever` for no end.
    int loops = 1;
    Loop loop = Loop::Restart;
    /// For `Tween::stop(name)`; names need not be unique.
    std::string name{};
    /// Runs on real time: neither a slowed nor a stopped game slows it.
    bool ignoreTimeScale = false;
    /// After every step that moved the tween, the last one included.
    std::function<void()> onUpdate{};
    /// Once, after the last step of the last play. A stopped tween, or one whose object went,
    /// does not complete.
    std::function<void()> onComplete{};
};

} // namespace engine
