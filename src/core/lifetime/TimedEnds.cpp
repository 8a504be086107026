/*
 * Ends objects by a sleeping routine, a polled deadline, the engine's own delayed destroy, or a
 * pausable deadline that two subclasses share and poll through reached().
 */
#include "core/lifetime/TimedEnds.h"

#include "engine/base/Time.h"

void DestroyParticleSystemAfterTime::start() {
    startRoutine(wait(destroyTime));
}

engine::Routine DestroyParticleSystemAfterTime::wait(float time) {
    co_await engine::seconds(time);
    engine::destroy(&object());
}

void DieAfter::start() {
    m_dieTime = engine::Time::time() + m_aliveTime;
}

void DieAfter::update() {
    if (engine::Time::time() > m_dieTime) engine::destroy(&object());
}

void PausableCountdown::describeOperations(engine::Fields& f) {
    f.operation<&PausableCountdown::OnPauseGame>("OnPauseGame");
    f.operation<&PausableCountdown::OnResumeGame>("OnResumeGame");
}

void PausableCountdown::restart(float seconds) {
    m_paused = false;
    m_deadline = engine::Time::time() + seconds;
}

bool PausableCountdown::reached() {
    if (m_paused) {
        // Moving the deadline by the frame's length keeps the time left constant: with 1 s left at
        // 9 and a deadline of 10, a paused 0.02 s frame gives 10.02 at 9.02, still 1 s away.
        m_deadline += engine::Time::deltaTime();
        return false;
    }
    return engine::Time::time() >= m_deadline;
}

void DieWithDelayComponent::update() {
    if (reached()) engine::destroy(&object());
}

void DisableWithDelayComponent::update() {
    if (reached()) object().setActive(false);
}

void DestroyThisTimed::start() {
    engine::destroy(&object(), destroyTime);
}
