/*
 * Starts a clip on a target object and destroys its own object when the clip's time is up. start
 * computes the end time, update compares it with the clock, and the pause and resume operations
 * move it.
 */
#include "world/effects/PlayAnimationAndDie.h"

#include "engine/animation/Animation.h"
#include "engine/base/Time.h"

void PlayAnimationAndDie::describe(engine::Fields& f) {
    f.add("m_gameObject", m_gameObject).add("m_animation", m_animation);
    f.operation<&PlayAnimationAndDie::OnPauseGame>("OnPauseGame");
    f.operation<&PlayAnimationAndDie::OnResumeGame>("OnResumeGame");
}

void PlayAnimationAndDie::start() {
    engine::Object* target = m_gameObject.get();
    // On this and the later early return m_timeToDie stays 0, so an unpaused update destroys the
    // object as soon as the clock is above 0.
    if (!target || m_animation.empty()) return;
    auto* animation = target->getComponent<engine::Animation>();
    engine::AnimationState* state = animation ? animation->state(m_animation) : nullptr;
    if (!state) return;
    animation->play(m_animation);
    m_timeToDie = engine::Time::time() + state->length();
}

void PlayAnimationAndDie::update() {
    if (m_paused) return;
    if (m_timeToDie < engine::Time::time()) engine::destroy(&object());
}

void PlayAnimationAndDie::OnPauseGame() {
    m_paused = true;
    m_pausedTime = engine::Time::time();
}

void PlayAnimationAndDie::OnResumeGame() {
    m_paused = false;
    // An end at 12 with a pause from 10 to 15 moves to 12 + 5 = 17, leaving the same 2 seconds to
    // play.
    m_timeToDie += engine::Time::time() - m_pausedTime;
}
