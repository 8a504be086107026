/// Fingers to widgets: for every finger the topmost touchable widget under it, across all
/// canvases (screen canvases by camera depth, then those in the world), gets its press, hover,
/// release and click; drags and wheel turns go to the nearest handler that takes them. Each
/// finger keeps its own widget from landing to lifting, so several fingers work at once.
/// Internal to the widgets.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {

class Component;
class Object;
class UIRoot;
class UITouchHandler;
struct UITouch;

class UITouchRouter {
public:
    /// This frame's touches, the mouse pointer and the wheel.
    void route();
    /// The topmost touchable object under a screen pixel (and its canvas); nullptr.
    Object* objectAt(vec2 screen, UIRoot** root = nullptr) const;
    bool holds(int fingerId) const;
    /// Forgets every finger without telling anyone (the world is closing).
    void clear();

    /// Screen pixels a finger moves before a drag begins, and beyond which a lift is no click.
    static float dragThreshold();
    static float clickThreshold();

private:
    struct Finger {
        int id = 0;
        Ref<Object> pressed;
        Ref<Object> hovered;
        Ref<Component> dragHandler;
        Ref<UIRoot> root;
        vec2 start{0};
        vec2 position{0};
        float travelled = 0;
        bool dragging = false;
    };

    void land(int fingerId, vec2 position);
    void move(Finger& finger, vec2 position, vec2 delta);
    void lift(Finger& finger, bool canceled);
    /// The nearest handler taking drags on `object` or above it, else that of a scroll area under
    /// the point.
    Component* dragHandlerFor(Object* object, vec2 screen) const;

    std::vector<Finger> m_fingers;
    Ref<Object> m_mouseHover;
};

} // namespace engine
