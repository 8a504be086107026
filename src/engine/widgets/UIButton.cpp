/*
 * Turns touch callbacks into an eased colour and scale on a target object. The press and hover
 * callbacks keep two lists of finger ids, `state` derives the wanted look from them, and `update`
 * restarts the blend whenever that look changes. Looks are multiplied onto a stored base colour
 * and scale, so `update` does nothing until the base has been taken, and disabling the component
 * writes it back.
 */
#include "engine/widgets/UIButton.h"

#include "engine/base/Time.h"
#include "engine/widgets/UIWidget.h"

#include <algorithm>

namespace engine {

// One finger has to be in both lists to count as a press. With finger 0 held but slid off and the
// pointer (-1) over the button, the result is Normal, because hover needs an empty press list.
UIButtonState UIButton::state() const {
    if (!m_isEnabled) return UIButtonState::Disabled;
    for (const int finger : m_pressedBy)
        if (std::find(m_over.begin(), m_over.end(), finger) != m_over.end()) return UIButtonState::Pressed;
    if (!m_over.empty() && m_pressedBy.empty()) return UIButtonState::Hover;
    return UIButtonState::Normal;
}

void UIButton::setOnClick(Component* target, std::string operation) {
    m_onClick.target = target;
    m_onClick.operation = std::move(operation);
}

void UIButton::setTints(Color hover, Color pressed, Color disabled) {
    m_hoverTint = hover;
    m_pressedTint = pressed;
    m_disabledTint = disabled;
}

void UIButton::setScales(float hover, float pressed) {
    m_hoverScale = hover;
    m_pressedScale = pressed;
}

Object& UIButton::targetObject() const {
    Object* o = m_tweenTarget.get();
    return o ? *o : object();
}

void UIButton::onPress(bool pressed, const UITouch& touch) {
    // Erasing first keeps an id in the list at most once, even when a press is reported twice.
    std::erase(m_pressedBy, touch.fingerId);
    if (pressed) m_pressedBy.push_back(touch.fingerId);
}

void UIButton::onHover(bool over, const UITouch& touch) {
    std::erase(m_over, touch.fingerId);
    if (over) m_over.push_back(touch.fingerId);
}

void UIButton::onClick(const UITouch&) {
    if (!m_isEnabled) return;
    // Listeners of the signal run before the named operation.
    clicked.raise();
    m_onClick.call(*this);
}

void UIButton::start() {
    takeBaseLook();
}

void UIButton::takeBaseLook() {
    Object& o = targetObject();
    if (const auto* widget = o.getComponent<UIWidget>()) m_baseColor = widget->color();
    m_baseScale = o.transform().localScale();
    m_started = true;
}

void UIButton::update() {
    if (!m_started) return;
    Color wantTint{1};
    float wantScale = 1;
    switch (state()) {
    case UIButtonState::Normal:
        break;
    case UIButtonState::Hover:
        wantTint = m_hoverTint;
        wantScale = m_hoverScale;
        break;
    case UIButtonState::Pressed:
        wantTint = m_pressedTint;
        wantScale = m_pressedScale;
        break;
    case UIButtonState::Disabled:
        // The scale stays at 1; a disabled button changes only its colour.
        wantTint = m_disabledTint;
        break;
    }
    if (wantTint != m_tint || wantScale != m_scale) {
        // A new look to go to: from wherever the last one had got.
        m_fromTint = glm::mix(m_fromTint, m_tint, m_blend);
        // This has to run before the wanted scale is replaced below. Released half-way to 0.92,
        // the scale stands at lerp(1, 0.92, 0.5) = 0.96, and the way back starts there instead of
        // jumping.
        m_fromScale = lerp(m_fromScale, m_scale, m_blend);
        m_tint = wantTint;
        m_scale = wantScale;
        m_blend = 0;
    }
    // Once settled, the button stops writing, so the target's colour and scale are left alone
    // until the next change of look.
    if (m_blend >= 1) return;
    // With a duration of 0.12 a frame of 0.03 seconds adds 0.25. A duration of zero or less
    // finishes at once and avoids the division.
    m_blend = m_duration > 0 ? std::min(1.0f, m_blend + Time::unscaledDeltaTime() / m_duration) : 1.0f;
    Object& o = targetObject();
    if (auto* widget = o.getComponent<UIWidget>())
        widget->setColor(m_baseColor * glm::mix(m_fromTint, m_tint, m_blend));
    o.transform().setLocalScale(m_baseScale * lerp(m_fromScale, m_scale, m_blend));
}

void UIButton::onDisable() {
    m_pressedBy.clear();
    m_over.clear();
    // Before the start no base was taken, and the defaults would overwrite the target's own look.
    if (!m_started) return;
    Object& o = targetObject();
    if (auto* widget = o.getComponent<UIWidget>()) widget->setColor(m_baseColor);
    o.transform().setLocalScale(m_baseScale);
    m_fromTint = m_tint = Color{1};
    m_fromScale = m_scale = 1;
    m_blend = 1;
}

void UIButton::describe(Fields& f) {
    f.add("target", m_onClick.target).add("operation", m_onClick.operation).add("tweenTarget", m_tweenTarget);
    f.add("isEnabled", m_isEnabled).add("hoverTint", m_hoverTint).add("pressedTint", m_pressedTint);
    f.add("disabledTint", m_disabledTint).add("hoverScale", m_hoverScale).add("pressedScale", m_pressedScale);
    f.add("duration", m_duration);
}

} // namespace engine
