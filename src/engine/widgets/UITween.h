/// The base of the widget tweens: a value of the object (its widget's colour or alpha, its scale
/// or position) moved from `from` to `to` over `duration` seconds, after `delay`, once, over and
/// over from the start (`Loop`), or there and back (`PingPong`). Progress runs through an easing,
/// or through `curve` when it has keys (a punch that comes back, a slam that overshoots). Widget
/// tweens run on the game's scaled time unless they ignore the time scale.
///
/// A tween is a component: starting one on an object reuses the tween of that kind already there.
/// A tween that plays once disables itself at its end, then raises `finished` and calls
/// `onFinished`; enabling it again plays it again.
/// ```cpp
/// UITweenColor::begin(flash, 0.2f, {1, 1, 1, 1})->setCurve(punchCurve);
/// UITweenScale::begin(bouncer, 1.5f, vec3(2))->setStyle(UITweenStyle::Loop);
/// ```
#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/UIOperationCall.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {

enum class UITweenStyle { Once, Loop, PingPong };
template <> struct EnumNames<UITweenStyle> {
    static constexpr std::array<std::string_view, 3> names{"Once", "Loop", "PingPong"};
};

class UITween : public Component {
public:
    float duration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    float delay() const { return m_delay; }
    void setDelay(float seconds) { m_delay = seconds; }
    UITweenStyle style() const { return m_style; }
    void setStyle(UITweenStyle style) { m_style = style; }
    void setEase(Ease ease) { m_ease = ease; }
    /// Progress runs through this curve (over 0..1) instead of the easing; nullptr goes back.
    void setCurve(std::shared_ptr<const Curve> curve) { m_sharedCurve = std::move(curve); }
    void setIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
    /// Calls `operation` of `target` at the end (see UIOperationCall).
    void setOnFinished(Component* target, std::string operation) {
        m_onFinished.target = target;
        m_onFinished.operation = std::move(operation);
    }

    /// Seconds played, not counting the delay; and the eased share of the way, as last applied.
    float elapsed() const { return m_elapsed; }
    float factor() const { return m_factor; }
    bool playingForward() const { return m_forward; }

    /// Starts over from the beginning (or from the end, backwards) and enables the tween.
    void play(bool forward = true);
    /// Puts the value back where the tween begins, without playing.
    void resetToBeginning();

    /// After the last step of a tween that plays once.
    Signal<> finished;

    void describe(Fields& f) override;
    std::string contentProblem() const override { return m_onFinished.problem(*this); }
    void onEnable() override;

    /// One step of the frame; the widgets' step calls it.
    void advance();

protected:
    /// Sets the value at `factor` (0 at `from`, 1 at `to`; an easing may overshoot).
    virtual void apply(float factor) = 0;

    /// The tween of type T on `object` (added when there is none), set to run `duration` seconds
    /// once from its start with the default easing; the caller sets `from` and `to`.
    template <class T> static T* prepare(Object& object, float duration) {
        T* tween = object.getComponent<T>();
        if (!tween) tween = object.addComponent<T>();
        tween->m_duration = duration;
        tween->m_delay = 0;
        tween->m_style = UITweenStyle::Once;
        tween->m_ease = Ease::Linear;
        tween->m_curve = Curve();
        tween->m_sharedCurve.reset();
        tween->m_forward = true;
        tween->m_elapsed = 0;
        tween->m_done = false;
        tween->setEnabled(true);
        return tween;
    }
    /// `prepare`, for a tween that runs from `from` to `to`.
    template <class T, class V> static T* prepareBetween(Object& object, float duration, V from, V to) {
        T* tween = prepare<T>(object, duration);
        tween->from = from;
        tween->to = to;
        return tween;
    }

private:
    float eased(float t) const;

    float m_duration = 1;
    float m_delay = 0;
    UITweenStyle m_style = UITweenStyle::Once;
    Ease m_ease = Ease::Linear;
    Curve m_curve;
    std::shared_ptr<const Curve> m_sharedCurve;
    bool m_ignoreTimeScale = false;
    UIOperationCall m_onFinished;

    float m_elapsed = 0;
    float m_waited = 0;
    float m_factor = 0;
    bool m_forward = true;
    bool m_done = false;
};

} // namespace engine
