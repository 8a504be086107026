/// The touchable rectangles of one canvas as last drawn, topmost first. Internal to the widgets.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/widgets/UIGeometry.h"

#include <vector>

namespace engine {

class Object;
class UIBoxCollider;
class UIWidget;

struct UIHit {
    Ref<Object> object;
    Ref<UIBoxCollider> collider;
    /// The rectangle in the canvas's space, at depth `z` there, and the clip it lies under.
    vec2 min{0};
    vec2 max{0};
    float z = 0;
    UIClip clip;
    /// Set instead of `collider` for a widget that catches touches itself; it has the last word
    /// on each point (`UIWidget::isRaycastLocationValid`).
    Ref<UIWidget> widget;
    bool contains(vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               clip.contains(point);
    }
};

struct UIHitList {
    std::vector<UIHit> topFirst;
    /// Clipping panels whose object takes drags (scroll views): a drag or a wheel turn over a
    /// part of them with no touchable widget goes to them. Topmost first.
    std::vector<UIHit> dragAreas;
};

} // namespace engine
