/// Tweens: an object's position, rotation or scale, or any number, eased from where it is to a
/// goal over a time; punches and shakes that come back to rest. Advanced once a frame after the
/// clips, on scaled time unless told otherwise.
///
/// ```cpp
/// Tween::scale(rufus, vec3(1.5f), 1.0f, {.ease = Ease::OutElastic, .name = "sizeTween",
///                                        .ignoreTimeScale = true});
/// Tween::moveLocal(banner, showAt, 0.3f).ease(Ease::OutBack);
/// Tween::value(rufus, 1.0f, 1.8f, 1.0f, [this](float v) { updateSpeed(v); }).name("speed");
/// Tween::stop(rufus);                                 // every tween of the object, no completion
/// ```
/// Start values are taken when the delay is over. A tween holds while its object is inactive and
/// ends silently once the object is destroyed. Tweens started during the step begin with the
/// next one.
#pragma once

#include "engine/base/Maths.h"
#include "engine/tween/TweenSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

namespace detail {
struct TweenState;
}

/// One started tween, to change its options or stop it. Reads as inactive once the tween ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : m_id(id) {}

    bool active() const;
    /// Ends it where it is, without completion.
    void stop();

    TweenHandle& ease(Easing easing);
    /// Only before the tween has started.
    TweenHandle& delay(float seconds);
    TweenHandle& loops(int count, Loop loop = Loop::Restart);
    TweenHandle& name(std::string name);
    TweenHandle& ignoreTimeScale(bool ignore = true);
    TweenHandle& onUpdate(std::function<void()> call);
    TweenHandle& onComplete(std::function<void()> call);
    /// Replaces every option at once.
    TweenHandle& settings(TweenSettings settings);

    uint64_t id() const { return m_id; }

private:
    detail::TweenState* state() const;
    uint64_t m_id = 0;
};

class Tween {
public:
    /// To a world position.
    static TweenHandle move(Object& target, vec3 to, float seconds, TweenSettings settings = {});
    /// To a position relative to the parent.
    static TweenHandle moveLocal(Object& target, vec3 to, float seconds, TweenSettings settings = {});
    /// By an offset added to the local position, on top of whatever else moves the object.
    static TweenHandle moveBy(Object& target, vec3 amount, float seconds, TweenSettings settings = {});
    /// To a local scale.
    static TweenHandle scale(Object& target, vec3 to, float seconds, TweenSettings settings = {});
    /// To local Euler angles (degrees), each axis the short way round.
    static TweenHandle rotate(Object& target, vec3 toDegrees, float seconds, TweenSettings settings = {});
    /// By Euler degrees about the object's own axes, all the way: 360 is a full turn. It turns the
    /// object on from wherever it is each step, so several at once add their turns.
    static TweenHandle rotateBy(Object& target, vec3 degrees, float seconds, TweenSettings settings = {});

    /// A knock that springs back: the offset swings out towards `amount` and back `vibrato` times,
    /// dying away, and is gone at the end. `elasticity` 0..1 is how far it swings past rest. Its
    /// shape is its own (the easing is not used); it adds to whatever else moves the object.
    static TweenHandle punchPosition(Object& target, vec3 amount, float seconds, int vibrato = 10,
                                     float elasticity = 1, TweenSettings settings = {});
    static TweenHandle punchScale(Object& target, vec3 amount, float seconds, int vibrato = 10,
                                  float elasticity = 1, TweenSettings settings = {});
    /// `amount` in Euler degrees.
    static TweenHandle punchRotation(Object& target, vec3 amount, float seconds, int vibrato = 10,
                                     float elasticity = 1, TweenSettings settings = {});
    /// Random jolts of up to `strength` on each axis, `vibrato` of them over the time, shrinking to
    /// nothing when `fadeOut`; back at rest at the end. Draws on the game's random generator.
    static TweenHandle shakePosition(Object& target, vec3 strength, float seconds, int vibrato = 10,
                                     bool fadeOut = true, TweenSettings settings = {});
    /// `strength` in Euler degrees.
    static TweenHandle shakeRotation(Object& target, vec3 strength, float seconds, int vibrato = 10,
                                     bool fadeOut = true, TweenSettings settings = {});

    /// A number, a vector or a colour from `from` to `to`, handed to `onValue` every step.
    static TweenHandle value(float from, float to, float seconds, std::function<void(float)> onValue,
                             TweenSettings settings = {});
    static TweenHandle value(vec3 from, vec3 to, float seconds, std::function<void(vec3)> onValue,
                             TweenSettings settings = {});
    static TweenHandle value(Color from, Color to, float seconds, std::function<void(Color)> onValue,
                             TweenSettings settings = {});
    /// The same, belonging to an object: stopped with it, held while it is inactive, ended when it goes.
    static TweenHandle value(Object& owner, float from, float to, float seconds,
                             std::function<void(float)> onValue, TweenSettings settings = {});
    static TweenHandle value(Object& owner, vec3 from, vec3 to, float seconds,
                             std::function<void(vec3)> onValue, TweenSettings settings = {});
    static TweenHandle value(Object& owner, Color from, Color to, float seconds,
                             std::function<void(Color)> onValue, TweenSettings settings = {});

    /// Ends every tween of the object, or every tween of that name, where it is, without completion.
    static void stop(const Object& target);
    static void stop(std::string_view name);
    static bool isTweening(const Object& target);
    static bool isTweening(std::string_view name);
};

} // namespace engine
