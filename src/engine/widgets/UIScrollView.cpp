/*
 * Scrolls a panel by moving its object one way and its clip offset the other. Drags, the glide,
 * the spring and jumps all end in `moveBy`, the one place that changes either. Touch handlers set
 * the held and dragging flags and measure a velocity; `update` waits until both flags are clear,
 * then glides and pulls the contents back. `constrainOffset` supplies that correction, worked out
 * afresh from the widgets' bounds at each use. `UIDragScrollView` hands its own touches to a
 * scroll view.
 */
#include "engine/widgets/UIScrollView.h"

#include "engine/base/Time.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below these the glide and the spring stop (units per second, units).
constexpr float RestingSpeed = 1;
constexpr float RestingOffset = 0.1f;
// A flick measured over the last drag steps: each new step counts this much.
constexpr float VelocityBlend = 0.5f;
// Past an end the glide dies this many times as fast.
constexpr float OverrunDamping = 4;

} // namespace

UIPanel* UIScrollView::panel() const {
    return getComponent<UIPanel>();
}

std::pair<vec2, vec2> UIScrollView::contentBounds() const {
    // Starts inside out, so the first corner replaces both limits.
    vec2 low{1e30f}, high{-1e30f};
    const mat4 toPanel = transform().worldToLocal();
    // Starts from the children, so a widget on the panel's own object does not count as contents.
    for (Transform* child : transform().children()) {
        for (UIWidget* w : child->object().getComponentsInChildren<UIWidget>()) {
            if (!w->enabled()) continue;
            const mat4 m = toPanel * w->transform().localToWorld();
            const vec2 a = w->localMin(), b = w->localMax();
            // All four corners are needed: on a rotated widget the extremes need not lie at its
            // min and max.
            for (const vec2 c : {a, vec2{a.x, b.y}, b, vec2{b.x, a.y}}) {
                const vec2 p = vec2(m * vec4(c, 0, 1));
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
    }
    // Still inside out means no enabled widget was found; the result is an empty rectangle at the
    // origin.
    if (low.x > high.x) return {vec2(0), vec2(0)};
    return {low, high};
}

std::pair<vec2, vec2> UIScrollView::paddedBounds() const {
    const auto [low, high] = contentBounds();
    return {low - m_padding, high + m_padding};
}

bool UIScrollView::shouldMove() const {
    const UIPanel* p = panel();
    if (!p) return false;
    const auto [low, high] = paddedBounds();
    const vec2 content = high - low;
    const vec2 window = p->clipMax() - p->clipMin();
    // The margin of 0.01 keeps rounding from making contents that just fit count as too large.
    const bool across = content.x > window.x + 0.01f, up = content.y > window.y + 0.01f;
    switch (m_movement) {
    case UIScrollMovement::Horizontal:
        return across;
    case UIScrollMovement::Vertical:
        return up;
    case UIScrollMovement::Unrestricted:
        return across || up;
    }
    return false;
}

vec2 UIScrollView::allowed(vec2 offset) const {
    if (m_movement == UIScrollMovement::Horizontal) offset.y = 0;
    if (m_movement == UIScrollMovement::Vertical) offset.x = 0;
    return offset;
}

void UIScrollView::moveBy(vec2 offset) {
    offset = allowed(offset);
    if (offset == vec2(0)) return;
    Transform& t = transform();
    // The offset is in the panel's units; its parent may scale them.
    t.setLocalPosition(t.localPosition() + vec3(offset * vec2(t.localScale()), 0));
    // Moving by (0, 40) at scale 0.5 raises the object 20 in its parent's space and lowers the
    // clip offset by 40 panel units, which is the same 20, so the window stays still.
    if (UIPanel* p = panel()) p->setClipOffset(p->clipOffset() - offset);
}

// Works axis by axis and returns zero when nothing needs correcting or there is no panel. With a
// window from -100 to 100 and contents from -250 to 80, the high end leaves a gap, so the offset
// is +20. Contents larger than the window cannot leave a gap at both ends, so one branch is
// enough.
vec2 UIScrollView::constrainOffset() const {
    const UIPanel* p = panel();
    if (!p) return vec2(0);
    const auto [low, high] = paddedBounds();
    const vec2 windowMin = p->clipMin(), windowMax = p->clipMax();
    const vec2 pivot = pivotFraction(m_contentPivot);
    vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float content = high[axis] - low[axis], window = windowMax[axis] - windowMin[axis];
        if (content <= window) {
            // Smaller than the window: sits at the pivot's side of it.
            const float want = windowMin[axis] + (window - content) * pivot[axis];
            offset[axis] = want - low[axis];
        } else if (low[axis] > windowMin[axis]) {
            offset[axis] = windowMin[axis] - low[axis];
        } else if (high[axis] < windowMax[axis]) {
            offset[axis] = windowMax[axis] - high[axis];
        }
    }
    // A gap on a locked axis is dropped, or a vertical list would keep reporting a sideways offset
    // that `moveBy` can never close.
    return allowed(offset);
}

void UIScrollView::restrictWithinBounds(bool instant) {
    const vec2 offset = constrainOffset();
    if (glm::length(offset) < 1e-4f) return;
    if (instant) {
        moveBy(offset);
        m_velocity = vec2(0);
    } else {
        const float dt = Time::unscaledDeltaTime();
        // The exponential makes the pull independent of frame rate: with spring 12 and a 1/60 s
        // frame it closes 1 - e^-0.2, about 18% of the gap. That alone would never quite arrive,
        // so the last stretch below `RestingOffset` is taken whole.
        moveBy(glm::length(offset) < RestingOffset ? offset : offset * (1 - std::exp(-m_spring * dt)));
    }
}

void UIScrollView::resetPosition() {
    const UIPanel* p = panel();
    if (!p) return;
    // Padded bounds are used, so the contents' corner rests the padding's distance from the
    // window's.
    const auto [low, high] = paddedBounds();
    const vec2 pivot = pivotFraction(m_contentPivot);
    const vec2 windowCorner = glm::mix(p->clipMin(), p->clipMax(), pivot);
    const vec2 contentCorner = glm::mix(low, high, pivot);
    m_velocity = vec2(0);
    moveBy(windowCorner - contentCorner);
    if (m_restrict) restrictWithinBounds(true);
}

void UIScrollView::scrollTo(vec2 panelPoint) {
    const UIPanel* p = panel();
    if (!p) return;
    m_velocity = vec2(0);
    // A point at y -250 with the window centred on 0 gives +250: the contents move up to bring it
    // to the middle. Near an end the restriction below then takes part of that back.
    moveBy((p->clipMin() + p->clipMax()) * 0.5f - panelPoint);
    if (m_restrict) restrictWithinBounds(true);
}

void UIScrollView::scrollTo(const Object& inside) {
    // Aims at the object's origin, which need not be the middle of the widget on it.
    scrollTo(vec2(transform().inverseTransformPoint(inside.transform().position())));
}

void UIScrollView::onPress(bool pressed, const UITouch&) {
    // Kept apart from `m_dragging` so that `update` already rests while a finger is down and no
    // drag has begun.
    m_held = pressed;
    if (pressed) m_velocity = vec2(0); // a finger on a gliding list stops it
}

bool UIScrollView::takesDrags() const {
    return !m_disableDragIfFits || shouldMove();
}

void UIScrollView::onDragStart(const UITouch&) {
    m_dragging = true;
    m_velocity = vec2(0);
}

void UIScrollView::onDrag(const UITouch& touch) {
    const UIRoot* root = touch.root ? touch.root : getComponentInParent<UIRoot>();
    if (!root) return;
    // Screen pixels to the panel's units.
    const float scale = std::max(transform().lossyScale().x / root->transform().lossyScale().x, 1e-6f);
    // With 1.5 pixels per unit, 30 pixels are 20 canvas units; on a panel at half the canvas's
    // scale they become 40 panel units.
    vec2 offset = allowed(touch.delta / root->pixelsPerUnit() / scale);
    if (m_restrict && m_dragEffect == UIDragEffect::MomentumAndSpring) {
        // `out` points back inside, so a drag with the opposite sign leads further out: with `out`
        // 20, a step of -10 shrinks to -5, while a step of +10 counts in full. It is measured
        // before the move, so the step that first crosses an end is not slowed.
        const vec2 out = constrainOffset();
        for (int axis = 0; axis < 2; ++axis)
            if (out[axis] != 0 && out[axis] * offset[axis] < 0) offset[axis] *= m_dragResistance;
    }
    moveBy(offset);
    if (m_restrict && m_dragEffect != UIDragEffect::MomentumAndSpring) restrictWithinBounds(true);
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // Blending evens out jerky steps: from rest, two steps at 600 units per second give 300, then
    // 450.
    m_velocity = glm::mix(m_velocity, offset / dt, VelocityBlend);
}

void UIScrollView::onDragEnd(const UITouch&) {
    m_dragging = false;
    if (m_dragEffect == UIDragEffect::None) m_velocity = vec2(0);
}

void UIScrollView::onScroll(float notches) {
    if (!takesDrags()) return;
    const float push = notches * m_wheelSpeed;
    // Away from the user shows what lies above (or to the left): the contents move down (right).
    m_velocity += m_movement == UIScrollMovement::Horizontal ? vec2{push, 0} : vec2{0, -push};
    m_velocity = allowed(m_velocity);
}

void UIScrollView::update() {
    if (m_dragging || m_held) return;
    const float dt = Time::unscaledDeltaTime();
    if (glm::length(m_velocity) > RestingSpeed && m_dragEffect != UIDragEffect::None) {
        moveBy(m_velocity * dt);
        // Checked after the move, so an overrun is handled in the frame it happens: Momentum stops
        // dead at the end, while the spring effect only brakes harder.
        const bool past = m_restrict && glm::length(constrainOffset()) > RestingOffset;
        if (past && m_dragEffect == UIDragEffect::Momentum) {
            restrictWithinBounds(true);
        } else {
            m_velocity *= std::exp(-m_damping * (past ? OverrunDamping : 1.0f) * dt);
        }
    } else {
        m_velocity = vec2(0);
    }
    // A glide faster than 50 units per second is left alone, so a flick can run past an end before
    // the spring draws it back.
    if (m_restrict && glm::length(m_velocity) <= RestingSpeed * 50)
        restrictWithinBounds(m_dragEffect != UIDragEffect::MomentumAndSpring);
}

void UIScrollView::describe(Fields& f) {
    f.add("movement", m_movement).add("dragEffect", m_dragEffect).add("restrictWithinPanel", m_restrict);
    f.add("disableDragIfFits", m_disableDragIfFits)
        .add("contentPivot", m_contentPivot)
        .add("padding", m_padding);
    f.add("damping", m_damping).add("spring", m_spring).add("wheelSpeed", m_wheelSpeed);
}

// ---- passing drags on -----------------------------------------------------------------------------

UIScrollView* UIDragScrollView::scrollView() const {
    if (UIScrollView* v = m_scrollView.get()) return v;
    return getComponentInParent<UIScrollView>();
}

void UIDragScrollView::onPress(bool pressed, const UITouch& touch) {
    if (UIScrollView* v = scrollView()) v->onPress(pressed, touch);
}

bool UIDragScrollView::takesDrags() const {
    const UIScrollView* v = scrollView();
    // A view that is inactive or disabled declines the drag here; the other handlers pass their
    // event on to whichever view is found.
    return v && v->isActiveAndEnabled() && v->takesDrags();
}

void UIDragScrollView::onDragStart(const UITouch& touch) {
    if (UIScrollView* v = scrollView()) v->onDragStart(touch);
}

void UIDragScrollView::onDrag(const UITouch& touch) {
    if (UIScrollView* v = scrollView()) v->onDrag(touch);
}

void UIDragScrollView::onDragEnd(const UITouch& touch) {
    if (UIScrollView* v = scrollView()) v->onDragEnd(touch);
}

void UIDragScrollView::onScroll(float notches) {
    if (UIScrollView* v = scrollView()) v->onScroll(notches);
}

} // namespace engine
