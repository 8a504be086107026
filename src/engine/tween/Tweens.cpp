/*
 * Owns the running tweens of a world and moves them on once per animate() call. For each live
 * tween advance() checks the target, uses up the delay, lets begin() take the start values once,
 * works out the progress and passes it to apply(), then runs the callbacks. Absolute kinds write a
 * blend of start and goal; relative kinds add only the change since the last step. Ending a tween
 * just sets its dead flag, and the state is freed after the whole list has been stepped.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::TweenKind;
using detail::TweenState;

namespace {

bool isRelative(TweenKind kind) {
    switch (kind) {
    case TweenKind::MoveBy:
    case TweenKind::RotateBy:
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
    case TweenKind::PunchRotation:
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation:
        return true;
    default:
        return false;
    }
}

// Relies on the punch and shake kinds standing together in TweenKind; a kind inserted between them
// would lose its easing.
bool hasOwnShape(TweenKind kind) {
    return kind >= TweenKind::PunchPosition && kind <= TweenKind::ShakeRotation;
}

/// Exactly `from` at 0 and exactly `to` at 1, so tweens land where they were sent.
vec4 mix(vec4 from, vec4 to, float e) {
    if (e == 0) return from;
    if (e == 1) return to;
    // An overshooting easing goes past the goal: from 0 to 10 with e = 1.1 gives 11.
    return from + (to - from) * e;
}

/// The share of a punch's amount at progress p: `vibrato` half swings, the backward ones scaled by
/// `elasticity`, dying away linearly to nothing at the end.
float punchWave(float p, int vibrato, float elasticity) {
    if (p >= 1) return 0;
    const float halfSwings = static_cast<float>(std::max(1, vibrato));
    // With vibrato 2 and elasticity 0.5, p = 0.25 gives 1 * 0.75 = 0.75 and p = 0.75 gives -0.5 *
    // 0.25 = -0.125.
    float wave = std::sin(Pi * halfSwings * p);
    if (wave < 0) wave *= elasticity;
    return wave * (1 - p);
}

// Needs at least two points, which begin() provides; with fewer the unsigned subtractions would
// wrap around.
vec3 shakeOffset(const std::vector<vec3>& points, float p) {
    const size_t segments = points.size() - 1;
    const float x = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(segments);
    // At p = 1, x equals the number of segments; the limit keeps i + 1 inside the list and leaves
    // f at 1, the last point.
    const size_t i = std::min(static_cast<size_t>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    const float smooth = f * f * (3 - 2 * f);
    return points[i] + (points[i + 1] - points[i]) * smooth;
}

// Runs once per tween, not once per play. MoveBy, RotateBy and the punches need no start, as their
// offset counts from zero.
void begin(TweenState& t) {
    if (!t.hasTarget || t.kind == TweenKind::Value) return;
    const Transform& transform = t.target->transform();
    switch (t.kind) {
    case TweenKind::Move:
        t.from = vec4(transform.position(), 0);
        break;
    case TweenKind::MoveLocal:
        t.from = vec4(transform.localPosition(), 0);
        break;
    case TweenKind::Scale:
        t.from = vec4(transform.localScale(), 0);
        break;
    case TweenKind::Rotate: {
        const vec3 start = transform.localEulerAngles();
        const vec3 goal(t.to);
        // Each axis the short way round; the goal is written as given at the end.
        t.from = vec4(start, 0);
        t.turn = {deltaAngle(start.x, goal.x), deltaAngle(start.y, goal.y), deltaAngle(start.z, goal.z)};
        break;
    }
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation: {
        const int jolts = std::max(1, t.vibrato);
        // The loop fills only the inner points, so both ends stay at rest. Vibrato 10 gives nine
        // random points, with fade from 0.9 down to 0.1; vibrato 1 gives none and the object does
        // not move.
        t.shakePoints.assign(static_cast<size_t>(jolts) + 1, vec3{0});
        for (int k = 1; k < jolts; ++k) {
            const float fade = t.fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(jolts) : 1.0f;
            const vec3 r{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
            t.shakePoints[static_cast<size_t>(k)] = r * vec3(t.to) * fade;
        }
        break;
    }
    default:
        break;
    }
}

/// Adds the change of a relative tween's offset since the last step.
void applyOffset(TweenState& t, Transform& transform, vec3 offset) {
    switch (t.kind) {
    case TweenKind::MoveBy:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        // With 2 applied so far and an offset of 3 the object moves by 1, so what others did to
        // the position is kept.
        transform.setLocalPosition(transform.localPosition() + offset - t.applied);
        break;
    case TweenKind::PunchScale:
        transform.setLocalScale(transform.localScale() + offset - t.applied);
        break;
    case TweenKind::RotateBy:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
        // Rotations do not commute: the previous turn is taken off on the right, where it was put,
        // before the new whole turn goes on.
        transform.setLocalRotation(transform.localRotation() * glm::inverse(eulerToQuat(t.applied)) *
                                   eulerToQuat(offset));
        break;
    default:
        break;
    }
    t.applied = offset;
}

void apply(TweenState& t, float progress) {
    const float e = hasOwnShape(t.kind) ? progress : t.settings.ease(progress);
    // Has to return before the target is dereferenced below, as a value tween may have none.
    if (t.kind == TweenKind::Value) {
        if (t.onValue) t.onValue(mix(t.from, t.to, e));
        return;
    }
    Transform& transform = t.target->transform();
    if (isRelative(t.kind)) {
        vec3 offset{0};
        switch (t.kind) {
        case TweenKind::MoveBy:
        case TweenKind::RotateBy:
            // A restarted play begins again near 0, so the object jumps back by what was applied
            // instead of travelling further each play.
            offset = vec3(mix(vec4(0), t.to, e));
            break;
        case TweenKind::ShakePosition:
        case TweenKind::ShakeRotation:
            offset = shakeOffset(t.shakePoints, progress);
            break;
        default:
            offset = vec3(t.to) * punchWave(progress, t.vibrato, t.elasticity);
            break;
        }
        applyOffset(t, transform, offset);
        return;
    }
    switch (t.kind) {
    case TweenKind::Move:
        transform.setPosition(vec3(mix(t.from, t.to, e)));
        break;
    case TweenKind::MoveLocal:
        transform.setLocalPosition(vec3(mix(t.from, t.to, e)));
        break;
    case TweenKind::Scale:
        transform.setLocalScale(vec3(mix(t.from, t.to, e)));
        break;
    case TweenKind::Rotate:
        // Start plus turn can differ from the goal by full turns: 350 to 10 degrees the short way
        // ends on 370.
        transform.setLocalEulerAngles(e == 1 ? vec3(t.to) : vec3(t.from) + t.turn * e);
        break;
    default:
        break;
    }
}

} // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens& Tweens::current() {
    World& world = World::current();
    if (Tweens* system = world.system<Tweens>()) return *system;
    return world.addSystem<Tweens>();
}

Tweens* Tweens::existing() {
    return World::exists() ? World::current().system<Tweens>() : nullptr;
}

TweenState& Tweens::add(std::unique_ptr<TweenState> tween) {
    // Ids only grow and states are appended, which keeps the list sorted by id; find() depends on
    // that for its binary search.
    tween->id = s_nextId++;
    tween->delayLeft = std::max(0.0f, tween->settings.delay);
    tween->seconds = std::max(0.0f, tween->seconds);
    m_tweens.push_back(std::move(tween));
    return *m_tweens.back();
}

TweenState* Tweens::find(uint64_t id) const {
    const auto found =
        std::lower_bound(m_tweens.begin(), m_tweens.end(), id,
                         [](const std::unique_ptr<TweenState>& t, uint64_t i) { return t->id < i; });
    if (found == m_tweens.end() || (*found)->id != id || (*found)->dead) return nullptr;
    return found->get();
}

void Tweens::stop(const Object& target) {
    for (auto& t : m_tweens)
        if (t->hasTarget && t->target.id() == target.handle()) t->dead = true;
}

void Tweens::stop(std::string_view name) {
    for (auto& t : m_tweens)
        if (t->settings.name == name) t->dead = true;
}

bool Tweens::isTweening(const Object& target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const std::unique_ptr<TweenState>& t) {
        return !t->dead && t->hasTarget && t->target.id() == target.handle();
    });
}

bool Tweens::isTweening(std::string_view name) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const std::unique_ptr<TweenState>& t) {
        return !t->dead && t->settings.name == name;
    });
}

size_t Tweens::count() const {
    return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                             [](const std::unique_ptr<TweenState>& t) { return !t->dead; }));
}

// Drops the states without running their callbacks; handles to them then find nothing.
void Tweens::worldClosing() {
    m_tweens.clear();
}

void Tweens::animate() {
    // Tweens started by the callbacks of this step begin with the next one.
    const size_t count = m_tweens.size();
    // Goes by index because a callback may start a tween, and the list may then reallocate. The
    // reference t stays good, as each state is a separate allocation.
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *m_tweens[i];
        if (!t.dead) advance(t);
    }
    // Left until after the loop so that indices and references hold throughout; the order by id
    // survives.
    std::erase_if(m_tweens, [](const std::unique_ptr<TweenState>& t) { return t->dead; });
}

void Tweens::advance(TweenState& t) {
    if (t.hasTarget) {
        const Object* target = t.target.get();
        if (!target || target->isDestroyed()) {
            t.dead = true; // silently: its object is gone
            return;
        }
        // Returns before any time is counted, so the delay is held as well as the play.
        if (!target->activeInHierarchy()) return;
    }
    float seconds = t.settings.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.delayLeft > 0) {
        t.delayLeft -= seconds;
        if (t.delayLeft > 0) return;
        // The time beyond the delay goes into the play: 0.1 left and a step of 0.25 start it 0.15
        // seconds in.
        seconds = -t.delayLeft;
        t.delayLeft = 0;
    }
    if (!t.started) {
        t.started = true;
        begin(t);
    }

    const int plays = t.settings.loops == 0 ? 1 : t.settings.loops;
    bool finished = false;
    float p = 1;
    // Without this branch the loop below would never shorten elapsed. The play count is set as if
    // all had run, so PingPong with 2 loops lands back on the start; an endless tween of no length
    // finishes at once.
    if (t.seconds <= 0) {
        finished = true;
        t.playsDone = plays > 0 ? plays - 1 : 0;
    } else {
        t.elapsed += seconds;
        // One long step can span several plays: with 0.5 seconds each, 4 loops and 1.2 elapsed,
        // two are counted and p is 0.2 / 0.5 = 0.4.
        while (t.elapsed >= t.seconds) {
            // The last play is not counted, so playsDone keeps the parity that decides its
            // direction, and p stays at exactly 1.
            if (plays > 0 && t.playsDone + 1 >= plays) {
                finished = true;
                break;
            }
            t.elapsed -= t.seconds;
            ++t.playsDone;
        }
        if (!finished) p = t.elapsed / t.seconds;
    }
    const bool backwards = t.settings.loop == Loop::PingPong && t.playsDone % 2 == 1;
    apply(t, backwards ? 1 - p : p);

    // Copies, as a callback may replace the tween's options.
    if (t.settings.onUpdate) {
        const auto onUpdate = t.settings.onUpdate;
        onUpdate();
    }
    // onUpdate or onValue may have stopped the tween, and then it must not complete.
    if (finished && !t.dead) {
        // Set before the callback, so inside onComplete the tween already reads as inactive.
        t.dead = true;
        if (t.settings.onComplete) {
            const auto onComplete = t.settings.onComplete;
            onComplete();
        }
    }
}

} // namespace engine
