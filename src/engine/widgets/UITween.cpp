/*
 * Keeps the time of a tween and turns it into a value: advance() takes the step, maps it to
 * progress by style, eases it and hands it to the derived class's apply(). play() and onEnable()
 * add the tween to Widgets::current(), whose step calls advance().
 */
#include "engine/widgets/UITween.h"

#include "engine/base/Time.h"
#include "engine/widgets/Widgets.h"

#include <cmath>

namespace engine {

void UITween::play(bool forward) {
    m_forward = forward;
    m_elapsed = 0;
    m_waited = 0;
    m_done = false;
    setEnabled(true);
    if (isActiveAndEnabled()) Widgets::current().add(*this);
}

void UITween::resetToBeginning() {
    m_elapsed = 0;
    m_waited = 0;
    m_done = false;
    m_factor = eased(m_forward ? 0.0f : 1.0f);
    apply(m_factor);
}

void UITween::onEnable() {
    // A tween disabled halfway resumes where it stopped; only a finished one starts over.
    if (m_done) {
        m_elapsed = 0;
        m_waited = 0;
        m_done = false;
    }
    Widgets::current().add(*this);
}

float UITween::eased(float t) const {
    if (m_sharedCurve && !m_sharedCurve->empty()) return m_sharedCurve->evaluate(t);
    if (!m_curve.empty()) return m_curve.evaluate(t);
    return ease(m_ease, t);
}

void UITween::advance() {
    const float dt = m_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (m_waited < m_delay) {
        m_waited += dt;
        if (m_waited < m_delay) return;
        // With a delay of 0.5 and steps of 0.3, the second step plays 0.1 seconds.
        m_elapsed += m_waited - m_delay; // the part of this step past the delay
    } else {
        m_elapsed += dt;
    }
    const float length = m_duration > 0 ? m_duration : 1e-6f;
    const float played = m_elapsed / length;
    float t = 0;
    bool ends = false;
    switch (m_style) {
    case UITweenStyle::Once:
        t = clamp01(played);
        ends = played >= 1;
        break;
    case UITweenStyle::Loop:
        t = played - std::floor(played);
        break;
    case UITweenStyle::PingPong: {
        const float phase = std::fmod(played, 2.0f);
        // Played 1.25 lengths gives 0.75, on the way back.
        t = phase <= 1 ? phase : 2 - phase;
        break;
    }
    }
    if (!m_forward) t = 1 - t;
    m_factor = eased(t);
    apply(m_factor);
    if (!ends) return;
    // State is settled before listeners run, so one of them may call play() to start again.
    m_done = true;
    setEnabled(false);
    finished.raise();
    m_onFinished.call(*this);
}

void UITween::describe(Fields& f) {
    f.add("duration", m_duration).add("delay", m_delay).add("style", m_style).add("ease", m_ease);
    f.add("curve", m_curve).add("ignoreTimeScale", m_ignoreTimeScale).add("onFinished", m_onFinished);
}

} // namespace engine
