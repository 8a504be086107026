/// Drags the contents of a clipping panel: on the panel's object, it moves the object (and with
/// it every widget and card inside) while shifting the clip the other way, so the window stays
/// put and the contents slide under it. A flick glides on and slows down; contents dragged past
/// their ends are held back and spring into place once let go; the mouse wheel scrolls too.
///
/// Distances are in the panel's units; speeds in units per second; it runs on real time, so a
/// paused game still scrolls its menus.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UITouchHandler.h"
#include "engine/widgets/UIWidget.h"

#include <array>
#include <string_view>

namespace engine {

class UIPanel;

enum class UIScrollMovement { Horizontal, Vertical, Unrestricted };
enum class UIDragEffect { None, Momentum, MomentumAndSpring };
template <> struct EnumNames<UIScrollMovement> {
    static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Unrestricted"};
};
template <> struct EnumNames<UIDragEffect> {
    static constexpr std::array<std::string_view, 3> names{"None", "Momentum", "MomentumAndSpring"};
};

class UIScrollView : public Component, public UITouchHandler {
public:
    UIScrollMovement movement() const { return m_movement; }
    void setMovement(UIScrollMovement movement) { m_movement = movement; }
    UIDragEffect dragEffect() const { return m_dragEffect; }
    void setDragEffect(UIDragEffect effect) { m_dragEffect = effect; }
    /// Keeps the contents covering the window (or, when they are smaller, at `contentPivot`).
    void setRestrictWithinPanel(bool restrict) { m_restrict = restrict; }
    /// Takes no drags while everything fits in the window.
    void setDisableDragIfFits(bool disable) { m_disableDragIfFits = disable; }
    UIPivot contentPivot() const { return m_contentPivot; }
    void setContentPivot(UIPivot pivot) { m_contentPivot = pivot; }
    /// Room kept at rest between the contents and the window's edges (panel units a side), so
    /// the first and last items stand clear of a soft clip's fade.
    vec2 padding() const { return m_padding; }
    void setPadding(vec2 padding) { m_padding = padding; }

    UIPanel* panel() const;
    /// The rectangle around every widget inside, in the panel's own space.
    std::pair<vec2, vec2> contentBounds() const;
    /// Whether the contents are larger than the window along an axis it moves on.
    bool shouldMove() const;
    bool isDragging() const { return m_dragging; }
    vec2 velocity() const { return m_velocity; }

    /// Moves the contents by `offset` (panel units) as far as the movement allows.
    void moveBy(vec2 offset);
    /// Puts the contents' `contentPivot` corner at the same corner of the window, at rest.
    void resetPosition();
    /// Brings a point of the panel's own space (or an object inside) to the window's middle, as
    /// far as the ends allow; at once.
    void scrollTo(vec2 panelPoint);
    void scrollTo(const Object& inside);
    /// Pulls the contents back inside their bounds: at once, or by the spring.
    void restrictWithinBounds(bool instant);

    void onPress(bool pressed, const UITouch& touch) override;
    bool takesDrags() const override;
    void onDragStart(const UITouch& touch) override;
    void onDrag(const UITouch& touch) override;
    void onDragEnd(const UITouch& touch) override;
    void onScroll(float notches) override;

    void describe(Fields& f) override;
    void update() override;

private:
    /// How far the contents must move to be back inside their bounds.
    vec2 constrainOffset() const;
    vec2 allowed(vec2 offset) const;
    /// The contents' rectangle grown by the padding.
    std::pair<vec2, vec2> paddedBounds() const;

    UIScrollMovement m_movement = UIScrollMovement::Vertical;
    UIDragEffect m_dragEffect = UIDragEffect::MomentumAndSpring;
    bool m_restrict = true;
    bool m_disableDragIfFits = false;
    UIPivot m_contentPivot = UIPivot::TopLeft;
    vec2 m_padding{0};
    float m_damping = 5;           // per second: the glide's speed falls e-fold in 1/damping s
    float m_spring = 12;           // per second: how fast it springs back into place
    float m_wheelSpeed = 700;      // units per second added by one notch
    float m_dragResistance = 0.5f; // share of a drag that moves contents already past an end

    bool m_dragging = false;
    bool m_held = false;
    vec2 m_velocity{0};
};

/// Passes the drags and wheel turns that begin on its widget to a scroll view (the one above it
/// when none is set), so the cards of a list scroll it while still taking their own clicks.
class UIDragScrollView : public Component, public UITouchHandler {
public:
    void setScrollView(UIScrollView* view) { m_scrollView = view; }
    UIScrollView* scrollView() const;

    void onPress(bool pressed, const UITouch& touch) override;
    bool takesDrags() const override;
    void onDragStart(const UITouch& touch) override;
    void onDrag(const UITouch& touch) override;
    void onDragEnd(const UITouch& touch) override;
    void onScroll(float notches) override;

    void describe(Fields& f) override { f.add("scrollView", m_scrollView); }

private:
    Ref<UIScrollView> m_scrollView;
};

} // namespace engine
