/*
 * A size of exactly zero on both axes borrows the widget's corners, shifted by the centre; without
 * a widget the rectangle shrinks to the centre point.
 */
#include "engine/widgets/UIBoxCollider.h"

#include "engine/widgets/UIWidget.h"

namespace engine {

vec2 UIBoxCollider::localMin() const {
    if (m_size == vec2(0))
        if (const auto* widget = getComponent<UIWidget>()) return widget->localMin() + m_center;
    return m_center - m_size * 0.5f;
}

vec2 UIBoxCollider::localMax() const {
    if (m_size == vec2(0))
        if (const auto* widget = getComponent<UIWidget>()) return widget->localMax() + m_center;
    return m_center + m_size * 0.5f;
}

} // namespace engine
