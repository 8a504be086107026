/// A countdown on its own scene object that calls back after a wait of scaled game time, once or
/// repeatedly. Every timer joins the global pause when it is made, so pausing the round stops
/// them all together; each can also be paused on its own.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

class Timer : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// A new scene object "Timer" with a timer: not running, not paused, in the pause list.
    static Timer* create();
    /// A one-shot timer that runs `_onCompleteCallback` after `_timerDuration` seconds and then
    /// destroys its own object. Nothing is made (nullptr) for a duration of 0 or less or no callback.
    static Timer* doThisAndSelfDestruct(float _timerDuration, Callback _onCompleteCallback);

    /// Arms the timer: the callback list becomes `_eventListener` alone. A paused timer stays
    /// paused and waits for `resume`.
    void setTimer(float _timerWait, Callback _eventListener, bool _autoLoop);
    /// Ends the wait now and runs the callbacks.
    void immediateFinish();
    void forceImmediateFinish();
    void pause();
    void resume();
    bool globallyPauseable() const { return m_globallyPauseable; }
    /// True puts the timer in the global pause (or resume) list; false takes it out of both.
    void setGloballyPauseable(bool value);
    /// Disarms: no callbacks, not running, not looping, not paused; list membership unchanged.
    void resetClear();
    /// Leaves both global lists, disarms, and destroys the timer's object.
    void destroy();

    static void globalPause();
    static void globalResume();

    float timeLeft() const { return m_timeLeft; }
    bool running() const { return m_running; }
    bool isPaused() const { return m_paused; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    enum class GlobalList { None, Pause, Resume };
    void joinList(GlobalList list);

    float m_timeLeft = 0;
    bool m_isLooping = false;
    bool m_paused = false;
    bool m_running = false;
    std::vector<Callback> timerReachedZero;
    bool m_globallyPauseable = false;
    float m_lastTimerWait = 0;
    int64_t m_timerSetOnFrame = -1;
    GlobalList m_list = GlobalList::None;
    bool m_destroyed = false;
};
