/*
 * Counts down in update and, at zero, runs the callbacks through immediateFinish, which then
 * rearms a looping timer or clears a one-shot. Callbacks may rearm or destroy the timer that is
 * calling them, so the finish works on a copy and checks what is left afterwards. For the global
 * pause a timer sits in at most one of two lists: pause moves it to the resume list and resume
 * moves it back, so each global call walks just the timers it can change.
 */
#include "core/timing/Timer.h"

#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace {

// The two global lists: timers whose next global call pauses them, or resumes them. Membership
// is kept in each timer too; these hold the order in which timers joined.
std::vector<engine::Ref<Timer>>& pauseList() {
    static std::vector<engine::Ref<Timer>> list;
    return list;
}
std::vector<engine::Ref<Timer>>& resumeList() {
    static std::vector<engine::Ref<Timer>> list;
    return list;
}

void leave(std::vector<engine::Ref<Timer>>& list, Timer* timer) {
    // Entries whose timer has been destroyed are swept out in the same pass.
    std::erase_if(list, [timer](const engine::Ref<Timer>& r) { return r.get() == timer || !r; });
}

} // namespace

Timer* Timer::create() {
    engine::Object* object = engine::Object::create("Timer");
    return object->addComponent<Timer>();
}

Timer* Timer::doThisAndSelfDestruct(float _timerDuration, Callback _onCompleteCallback) {
    if (_timerDuration <= 0 || !_onCompleteCallback) return nullptr;
    Timer* timer = create();
    // A Ref and not a raw pointer, because the object can be gone by the time the user's callback
    // returns.
    const engine::Ref<engine::Object> object(&timer->object());
    timer->setTimer(
        _timerDuration,
        [callback = std::move(_onCompleteCallback), object] {
            callback();
            engine::destroy(object.get());
        },
        false);
    return timer;
}

void Timer::awake() {
    m_paused = false;
    m_running = false;
    // Every timer is in the pause list from its creation, whatever the flag says.
    joinList(GlobalList::Pause);
}

void Timer::joinList(GlobalList list) {
    // Leaving both lists first keeps a timer from being listed twice; joining its present list
    // again moves it to the end.
    leave(pauseList(), this);
    leave(resumeList(), this);
    m_list = list;
    if (list == GlobalList::Pause) pauseList().emplace_back(this);
    if (list == GlobalList::Resume) resumeList().emplace_back(this);
}

void Timer::update() {
    if (m_paused || !m_running) return;
    m_timeLeft -= engine::Time::deltaTime();
    if (m_timeLeft <= 0) immediateFinish();
}

void Timer::setTimer(float _timerWait, Callback _eventListener, bool _autoLoop) {
    // immediateFinish compares this stamp with the current frame. If a callback calls setTimer(2,
    // ...) in frame 300, the stamp is 300 and the new wait and listener survive the end of that
    // finish.
    m_timerSetOnFrame = engine::Time::frameCount();
    timerReachedZero.clear();
    if (_eventListener) timerReachedZero.push_back(std::move(_eventListener));
    m_lastTimerWait = m_timeLeft = _timerWait;
    m_isLooping = _autoLoop;
    m_running = true;
}

void Timer::immediateFinish() {
    // A callback may call setTimer or resetClear, which change the list while it is being walked,
    // so a copy is run.
    const std::vector<Callback> callbacks = timerReachedZero;
    // Cleared before the callbacks: a forceImmediateFinish from inside one does nothing, and a
    // setTimer from inside one can set it again.
    m_running = false;
    m_timeLeft = 0;
    const engine::Ref<Timer> self(this);
    for (const Callback& callback : callbacks) {
        if (callback) callback();
    }
    // A callback may have destroyed this timer; no member may be touched after that.
    if (!self) return;
    // Armed during this frame (before or inside the callback): keep that arming as it is.
    if (engine::Time::frameCount() == m_timerSetOnFrame) return;
    if (m_isLooping) {
        m_running = true;
        // A loop starts again from the full wait and drops the overshoot: with a wait of 1 s that
        // ended at -0.02, the next round is 1 s, not 0.98.
        m_timeLeft = m_lastTimerWait;
    } else {
        timerReachedZero.clear();
    }
}

void Timer::forceImmediateFinish() {
    if (m_running) immediateFinish();
}

void Timer::pause() {
    joinList(GlobalList::Resume);
    m_paused = true;
}

void Timer::resume() {
    joinList(GlobalList::Pause);
    m_paused = false;
}

void Timer::setGloballyPauseable(bool value) {
    m_globallyPauseable = value;
    if (!value) {
        joinList(GlobalList::None);
    } else {
        joinList(m_paused ? GlobalList::Resume : GlobalList::Pause);
    }
}

void Timer::resetClear() {
    timerReachedZero.clear();
    m_running = false;
    m_isLooping = false;
    m_paused = false;
}

void Timer::destroy() {
    joinList(GlobalList::None);
    timerReachedZero.clear();
    m_running = false;
    // Keeps a second call from destroying the object again.
    if (!m_destroyed) {
        m_destroyed = true;
        engine::destroy(&object());
    }
}

// Does the same clean-up when the object goes by another way than destroy, as in
// doThisAndSelfDestruct.
void Timer::onDestroy() {
    joinList(GlobalList::None);
    timerReachedZero.clear();
    m_running = false;
}

void Timer::globalPause() {
    // Timers moving between the lists during the call take effect from the next call.
    const auto snapshot = pauseList();
    for (const engine::Ref<Timer>& timer : snapshot)
        if (Timer* t = timer.get(); t && t->m_list == GlobalList::Pause) t->pause();
}

void Timer::globalResume() {
    const auto snapshot = resumeList();
    for (const engine::Ref<Timer>& timer : snapshot)
        if (Timer* t = timer.get(); t && t->m_list == GlobalList::Resume) t->resume();
}
