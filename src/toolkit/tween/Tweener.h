/// The toolkit's own value animator: a fixed pool of tweens, each easing a three-component value
/// from a start to an end over a duration after an optional delay. It knows nothing of what the
/// values mean; its owner steps it once a frame and then reads each tween's current value.
///
/// Time is `ConstantTime::deltaTime()`, the frame time that ignores the time scale, so toolkit
/// animations keep their speed in slow motion. A tween's id is its slot; once `isAlive(id)` turns
/// false the id may be handed out again, so owners drop it then. Adding, stepping and removing
/// allocate nothing.
#pragma once

#include "engine/base/Maths.h"
#include "toolkit/tween/TweenStyle.h"

#include <span>
#include <vector>

class Tweener {
public:
    /// One slot of the pool.
    struct Tween {
        bool alive = false;
        /// Start and end swap at each repeat.
        bool mirrored = false;
        /// Passes still to play; negative plays until removed.
        int repeatTimes = 0;
        TweenStyle tweenStyle = TweenStyle::linear;
        engine::vec3 startVal{0};
        engine::vec3 endVal{0};
        /// The value of the latest step; defined from the first step on.
        engine::vec3 currentVal{0};
        float delay = 0;    // seconds still to wait before moving
        float duration = 0; // seconds of one pass
        float time = 0;     // seconds into the current pass
    };

    explicit Tweener(int maxTweens);

    /// The new tween's id, or -1 when every slot is taken (nothing changes then). A duration of
    /// 0 or less completes in the first step after the delay, showing the end value.
    int addTween(TweenStyle tweenStyle, engine::vec3 startValue, engine::vec3 endValue, float duration,
                 float delay);
    /// A tween of one number, kept in x as (value, 0, 0).
    int addTween(TweenStyle tweenStyle, float startValue, float endValue, float duration, float delay);
    /// The lowest free slot, or -1.
    int getFreeTweenId() const;
    engine::vec3 getTweenValue(int id) const { return m_tweens[id].currentVal; }
    bool isAlive(int id) const { return m_tweens[id].alive; }
    const Tween& tween(int id) const { return m_tweens[id]; }
    /// Frees the slot now; nothing when it is free already.
    void removeTween(int id);
    /// Steps every tween alive when the step begins, once, in the order they were added.
    void update();

    /// Number of passes; a mirrored tween plays a positive count twice, once each way.
    void setTweenRepeatTimes(int id, int repeats);
    /// Start and end swap at each repeat; doubles the passes left. Nothing on a mirrored tween.
    void setTweenMirror(int id);
    /// The fixed step, used only when fixed stepping is on (it never is in this game).
    void setTweenerTimestep(float step) { m_timeStep = step; }
    static float limitBetween(float val, float minVal, float maxVal);

    int maxTweens() const { return m_maxTweens; }
    int aliveCount() const { return m_tweensAlive; }
    /// The alive ids in the order they were added.
    std::span<const int> aliveList() const {
        return {m_aliveList.data(), static_cast<size_t>(m_tweensAlive)};
    }

private:
    void step(Tween& tween, int id, float dt);

    bool m_useFixedTimeStep = false;
    float m_timeStep = 1.0f / 60;
    int m_maxTweens = 0;
    std::vector<Tween> m_tweens;
    int m_tweensAlive = 0;
    std::vector<int> m_aliveList;
    std::vector<int> m_stepList; // the alive list as the current step began
};
