/*
 * Keeps the part that every widget shares: its placement about a pivot, the alpha it inherits, the
 * panel and canvas it belongs to, and its cached geometry. The setters mark the cache stale, and
 * geometry() has the subclass fill it again when it is next asked for. The climbs up the tree for
 * alpha and panel end at a canvas met on the way.
 */
#include "engine/widgets/UIWidget.h"

#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"

namespace engine {

vec2 pivotFraction(UIPivot pivot) {
    switch (pivot) {
    case UIPivot::TopLeft:
        return {0, 1};
    case UIPivot::Top:
        return {0.5f, 1};
    case UIPivot::TopRight:
        return {1, 1};
    case UIPivot::Left:
        return {0, 0.5f};
    case UIPivot::Center:
        return {0.5f, 0.5f};
    case UIPivot::Right:
        return {1, 0.5f};
    case UIPivot::BottomLeft:
        return {0, 0};
    case UIPivot::Bottom:
        return {0.5f, 0};
    case UIPivot::BottomRight:
        return {1, 0};
    }
    return {0.5f, 0.5f};
}

void UIWidget::setColor(Color color) {
    if (vec3(color) != vec3(m_color)) markChanged();
    m_color = color;
}

float UIWidget::finalAlpha() const {
    float alpha = m_color.a;
    for (Object* o = object().parent(); o; o = o->parent()) {
        if (const auto* widget = o->getComponent<UIWidget>()) alpha *= widget->alpha();
        if (const auto* p = o->getComponent<UIPanel>()) alpha *= p->alpha();
        // The canvas's own widget and panel still count; what lies above it does not.
        if (o->getComponent<UIRoot>()) break;
    }
    // The climb starts at the parent, so a panel beside the widget on its own object is multiplied
    // in here.
    if (const auto* own = object().getComponent<UIPanel>()) alpha *= own->alpha();
    return alpha;
}

void UIWidget::setPivot(UIPivot pivot) {
    if (pivot != m_pivot) markChanged();
    m_pivot = pivot;
}

void UIWidget::setSize(vec2 size) {
    size = glm::max(size, vec2(0));
    if (size != m_size) markChanged();
    m_size = size;
}

// For a size of 100 by 100 the TopLeft fraction (0, 1) gives (0, -100), so the rectangle hangs
// below and to the right of the origin.
vec2 UIWidget::localMin() const {
    return -pivotFraction(m_pivot) * m_size;
}

std::array<vec3, 4> UIWidget::worldCorners() const {
    const vec2 a = localMin(), b = localMax();
    const Transform& t = transform();
    return {t.transformPoint({a.x, a.y, 0}), t.transformPoint({a.x, b.y, 0}), t.transformPoint({b.x, b.y, 0}),
            t.transformPoint({b.x, a.y, 0})};
}

UIPanel* UIWidget::panel() const {
    for (Object* o = &object(); o; o = o->parent()) {
        if (auto* p = o->getComponent<UIPanel>()) return p;
        if (o->getComponent<UIRoot>()) return nullptr;
    }
    return nullptr;
}

UIRoot* UIWidget::root() const {
    return object().getComponentInParent<UIRoot>();
}

const UIGeometry& UIWidget::geometry() {
    refresh();
    if (vec3(m_color) != m_builtColor || m_size != m_builtSize || m_pivot != m_builtPivot) m_changed = true;
    if (m_changed) {
        // Cleared before filling, so a change marked while the subclass fills is kept for the next
        // call.
        m_changed = false;
        m_builtColor = vec3(m_color);
        m_builtSize = m_size;
        m_builtPivot = m_pivot;
        m_geometry.clear();
        fillGeometry(m_geometry);
        ++m_geometryVersion;
    }
    return m_geometry;
}

void UIWidget::describe(Fields& f) {
    f.add("depth", m_depth).add("color", m_color).add("pivot", m_pivot).add("size", m_size);
}

} // namespace engine
