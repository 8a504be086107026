/*
 * Turns the public calls into TweenState records and hands them to the world's Tweens system,
 * which owns and steps them. Each starting call fills a state through stateOn() or valueTween()
 * and passes it to start(), which returns a handle holding just the id. The handle looks that id
 * up again on each use, so its setters do nothing once the tween has ended. Nothing moves during
 * these calls: they only write fields that the next step reads.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {

using detail::TweenKind;
using detail::TweenState;

namespace {

// The id exists only once add() has assigned it, so the handle is built from the stored state.
// current() creates the system if the world has none yet.
TweenHandle start(std::unique_ptr<TweenState> t) {
    return TweenHandle(Tweens::current().add(std::move(t)).id);
}

/// A tween of `kind` on `target` towards `to` (or by it), before its kind's own settings.
std::unique_ptr<TweenState> stateOn(TweenKind kind, Object& target, vec3 to, float seconds,
                                    TweenSettings&& settings) {
    auto t = std::make_unique<TweenState>();
    t->kind = kind;
    t->target = Ref<Object>(target);
    // Stays true after the object is gone, which lets the step tell a lost target, which ends the
    // tween, from a value tween that never had one.
    t->hasTarget = true;
    t->to = vec4(to, 0);
    t->seconds = seconds;
    t->settings = std::move(settings);
    return t;
}

TweenHandle onObject(TweenKind kind, Object& target, vec3 to, float seconds, TweenSettings&& settings) {
    return start(stateOn(kind, target, to, seconds, std::move(settings)));
}

TweenHandle punch(TweenKind kind, Object& target, vec3 amount, float seconds, int vibrato, float elasticity,
                  TweenSettings&& settings) {
    auto t = stateOn(kind, target, amount, seconds, std::move(settings));
    // Kept as given; punchWave() raises anything below 1 to 1.
    t->vibrato = vibrato;
    t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return start(std::move(t));
}

// Only stores the settings; the random jolts are drawn by begin() once the delay is over.
TweenHandle shake(TweenKind kind, Object& target, vec3 strength, float seconds, int vibrato, bool fadeOut,
                  TweenSettings&& settings) {
    auto t = stateOn(kind, target, strength, seconds, std::move(settings));
    t->vibrato = vibrato;
    t->fadeOut = fadeOut;
    return start(std::move(t));
}

// Without an owner the tween is never held or ended on an object's account. Its start is given
// here, and begin() leaves it alone.
TweenHandle valueTween(Object* owner, vec4 from, vec4 to, float seconds, std::function<void(vec4)> onValue,
                       TweenSettings&& settings) {
    auto t = std::make_unique<TweenState>();
    t->kind = TweenKind::Value;
    if (owner) {
        t->target = Ref<Object>(owner);
        t->hasTarget = true;
    }
    t->from = from;
    t->to = to;
    t->seconds = seconds;
    t->onValue = std::move(onValue);
    t->settings = std::move(settings);
    return start(std::move(t));
}

// An empty function stays empty instead of being wrapped: apply() tests onValue before calling it,
// and a wrapper around nothing would pass that test and then throw.
std::function<void(vec4)> asFloat(std::function<void(float)> f) {
    return f ? [f = std::move(f)](vec4 v) { f(v.x); } : std::function<void(vec4)>{};
}
std::function<void(vec4)> asVec3(std::function<void(vec3)> f) {
    return f ? [f = std::move(f)](vec4 v) { f(vec3(v)); } : std::function<void(vec4)>{};
}

} // namespace

// ---- handles ------------------------------------------------------------------------------------

TweenState* TweenHandle::state() const {
    // Asks for an existing system, as a handle may outlive its world and a lookup should not
    // create anything. The pointer found is for immediate use, since the state is freed at the end
    // of the step in which it is dead.
    Tweens* tweens = Tweens::existing();
    return tweens && m_id ? tweens->find(m_id) : nullptr;
}

bool TweenHandle::active() const {
    return state() != nullptr;
}

void TweenHandle::stop() {
    // Only marks the state; animate() removes it later. A callback can therefore stop its own
    // tween while advance() still holds a reference to it.
    if (TweenState* t = state()) t->dead = true;
}

TweenHandle& TweenHandle::ease(Easing easing) {
    // Read anew each step, so a change in the middle of a play makes the value jump to the new
    // easing's place at the same progress.
    if (TweenState* t = state()) t->settings.ease = std::move(easing);
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    // The step counts delayLeft down, not the setting, so both are written. A call while the delay
    // is running starts the countdown again in full.
    if (TweenState* t = state(); t && !t->started) {
        t->settings.delay = seconds;
        t->delayLeft = std::max(0.0f, seconds);
    }
    return *this;
}

// A count of 0 plays once and a negative one never ends. The count is compared at the end of each
// play, so lowering it on a running tween still lets the current play finish.
TweenHandle& TweenHandle::loops(int count, Loop loop) {
    if (TweenState* t = state()) {
        t->settings.loops = count;
        t->settings.loop = loop;
    }
    return *this;
}

TweenHandle& TweenHandle::name(std::string name) {
    if (TweenState* t = state()) t->settings.name = std::move(name);
    return *this;
}

TweenHandle& TweenHandle::ignoreTimeScale(bool ignore) {
    if (TweenState* t = state()) t->settings.ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> call) {
    if (TweenState* t = state()) t->settings.onUpdate = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> call) {
    if (TweenState* t = state()) t->settings.onComplete = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::settings(TweenSettings settings) {
    if (TweenState* t = state()) {
        // Has to come before the move below, which empties the argument. On a started tween the
        // new delay is stored but has no effect.
        if (!t->started) t->delayLeft = std::max(0.0f, settings.delay);
        t->settings = std::move(settings);
    }
    return *this;
}

// ---- starting -----------------------------------------------------------------------------------

TweenHandle Tween::move(Object& target, vec3 to, float seconds, TweenSettings settings) {
    // Writes the whole world position each step, so of two such tweens on one object the later
    // started one wins.
    return onObject(TweenKind::Move, target, to, seconds, std::move(settings));
}
TweenHandle Tween::moveLocal(Object& target, vec3 to, float seconds, TweenSettings settings) {
    return onObject(TweenKind::MoveLocal, target, to, seconds, std::move(settings));
}
TweenHandle Tween::moveBy(Object& target, vec3 amount, float seconds, TweenSettings settings) {
    return onObject(TweenKind::MoveBy, target, amount, seconds, std::move(settings));
}
TweenHandle Tween::scale(Object& target, vec3 to, float seconds, TweenSettings settings) {
    return onObject(TweenKind::Scale, target, to, seconds, std::move(settings));
}
TweenHandle Tween::rotate(Object& target, vec3 toDegrees, float seconds, TweenSettings settings) {
    return onObject(TweenKind::Rotate, target, toDegrees, seconds, std::move(settings));
}
TweenHandle Tween::rotateBy(Object& target, vec3 degrees, float seconds, TweenSettings settings) {
    return onObject(TweenKind::RotateBy, target, degrees, seconds, std::move(settings));
}

TweenHandle Tween::punchPosition(Object& target, vec3 amount, float seconds, int vibrato, float elasticity,
                                 TweenSettings settings) {
    return punch(TweenKind::PunchPosition, target, amount, seconds, vibrato, elasticity, std::move(settings));
}
TweenHandle Tween::punchScale(Object& target, vec3 amount, float seconds, int vibrato, float elasticity,
                              TweenSettings settings) {
    return punch(TweenKind::PunchScale, target, amount, seconds, vibrato, elasticity, std::move(settings));
}
TweenHandle Tween::punchRotation(Object& target, vec3 amount, float seconds, int vibrato, float elasticity,
                                 TweenSettings settings) {
    return punch(TweenKind::PunchRotation, target, amount, seconds, vibrato, elasticity, std::move(settings));
}

TweenHandle Tween::shakePosition(Object& target, vec3 strength, float seconds, int vibrato, bool fadeOut,
                                 TweenSettings settings) {
    return shake(TweenKind::ShakePosition, target, strength, seconds, vibrato, fadeOut, std::move(settings));
}
TweenHandle Tween::shakeRotation(Object& target, vec3 strength, float seconds, int vibrato, bool fadeOut,
                                 TweenSettings settings) {
    return shake(TweenKind::ShakeRotation, target, strength, seconds, vibrato, fadeOut, std::move(settings));
}

TweenHandle Tween::value(float from, float to, float seconds, std::function<void(float)> onValue,
                         TweenSettings settings) {
    // vec4(from) fills all four components with the number, and asFloat() reads back x.
    return valueTween(nullptr, vec4(from), vec4(to), seconds, asFloat(std::move(onValue)),
                      std::move(settings));
}
TweenHandle Tween::value(vec3 from, vec3 to, float seconds, std::function<void(vec3)> onValue,
                         TweenSettings settings) {
    return valueTween(nullptr, vec4(from, 0), vec4(to, 0), seconds, asVec3(std::move(onValue)),
                      std::move(settings));
}
TweenHandle Tween::value(Color from, Color to, float seconds, std::function<void(Color)> onValue,
                         TweenSettings settings) {
    // Needs no adapter, as all four components are eased and handed on.
    return valueTween(nullptr, from, to, seconds, std::move(onValue), std::move(settings));
}
TweenHandle Tween::value(Object& owner, float from, float to, float seconds,
                         std::function<void(float)> onValue, TweenSettings settings) {
    return valueTween(&owner, vec4(from), vec4(to), seconds, asFloat(std::move(onValue)),
                      std::move(settings));
}
TweenHandle Tween::value(Object& owner, vec3 from, vec3 to, float seconds, std::function<void(vec3)> onValue,
                         TweenSettings settings) {
    return valueTween(&owner, vec4(from, 0), vec4(to, 0), seconds, asVec3(std::move(onValue)),
                      std::move(settings));
}
TweenHandle Tween::value(Object& owner, Color from, Color to, float seconds,
                         std::function<void(Color)> onValue, TweenSettings settings) {
    return valueTween(&owner, from, to, seconds, std::move(onValue), std::move(settings));
}

// ---- stopping -----------------------------------------------------------------------------------

void Tween::stop(const Object& target) {
    // With no system there is nothing to stop, and none is created for it. Offsets already added
    // by a punch, shake or moveBy stay on the object.
    if (Tweens* tweens = Tweens::existing()) tweens->stop(target);
}
void Tween::stop(std::string_view name) {
    if (Tweens* tweens = Tweens::existing()) tweens->stop(name);
}
bool Tween::isTweening(const Object& target) {
    const Tweens* tweens = Tweens::existing();
    // Turns false as soon as the tween is stopped, even before the step has removed it.
    return tweens && tweens->isTweening(target);
}
bool Tween::isTweening(std::string_view name) {
    const Tweens* tweens = Tweens::existing();
    return tweens && tweens->isTweening(name);
}

} // namespace engine
