/// What a component on a widget's object implements to hear the fingers that touch it. The canvas
/// finds the topmost collider under each finger and tells the handlers on its object; a drag or
/// a wheel turn goes to the nearest handler that takes them, on that object or above it (so a
/// drag on a button in a list scrolls the list).
///
/// A click is a press that lifts over the object it began on without having travelled further
/// than a click allows; a press that begins elsewhere and lifts on it is no click.
#pragma once

#include "engine/base/Maths.h"

namespace engine {

class UIRoot;

/// One finger (or the mouse, as finger 0) as the widgets see it.
struct UITouch {
    int fingerId = 0;
    /// Screen pixels, origin bottom left.
    vec2 position{0};
    /// Movement since the last frame, in screen pixels.
    vec2 delta{0};
    /// The canvas under which the touched object lies.
    UIRoot* root = nullptr;
};

class UITouchHandler {
public:
    virtual ~UITouchHandler() = default;

    /// A finger went down on it (true), or the finger that went down on it lifted (false),
    /// wherever it is then.
    virtual void onPress(bool pressed, const UITouch& touch) {
        (void)pressed;
        (void)touch;
    }
    virtual void onClick(const UITouch& touch) { (void)touch; }
    /// A finger (or the mouse pointer without a button) came over it (true) or left it.
    virtual void onHover(bool over, const UITouch& touch) {
        (void)over;
        (void)touch;
    }

    /// Whether drags and wheel turns that begin on it or below it come here.
    virtual bool takesDrags() const { return false; }
    /// A drag begins, goes on (`touch.delta` is the move) and ends, for a handler that takes them.
    virtual void onDragStart(const UITouch& touch) { (void)touch; }
    virtual void onDrag(const UITouch& touch) { (void)touch; }
    virtual void onDragEnd(const UITouch& touch) { (void)touch; }
    /// The mouse wheel turned over it: notches, + away from the user.
    virtual void onScroll(float notches) { (void)notches; }
};

} // namespace engine
