/*
 * Passes each touch callback on to the operation set for it. Press, release and click raise their
 * signal before the operation is called; hovering and dragging have no signal.
 */
#include "engine/widgets/UIEventTrigger.h"

namespace engine {

void UIEventTrigger::onPress(bool down, const UITouch&) {
    if (down) {
        pressed.raise();
        onPressCall.call(*this);
    } else {
        released.raise();
        onReleaseCall.call(*this);
    }
}

void UIEventTrigger::onClick(const UITouch&) {
    clicked.raise();
    onClickCall.call(*this);
}

void UIEventTrigger::onHover(bool over, const UITouch&) {
    (over ? onHoverOverCall : onHoverOutCall).call(*this);
}

// One drag operation of the three is enough. Signals do not count here, as none exists for drags.
bool UIEventTrigger::takesDrags() const {
    return !onDragStartCall.empty() || !onDragCall.empty() || !onDragEndCall.empty();
}

void UIEventTrigger::onDragStart(const UITouch&) {
    onDragStartCall.call(*this);
}

void UIEventTrigger::onDrag(const UITouch& touch) {
    // The finger's movement goes along as an argument; the other operations are called without
    // one.
    onDragCall.call(*this, touch.delta);
}

void UIEventTrigger::onDragEnd(const UITouch&) {
    onDragEndCall.call(*this);
}

void UIEventTrigger::describe(Fields& f) {
    f.add("onPress", onPressCall).add("onRelease", onReleaseCall).add("onClick", onClickCall);
    f.add("onHoverOver", onHoverOverCall).add("onHoverOut", onHoverOutCall);
    f.add("onDragStart", onDragStartCall).add("onDrag", onDragCall).add("onDragEnd", onDragEndCall);
}

std::string UIEventTrigger::contentProblem() const {
    // Stops at the first call with a problem, in this order, so a second one shows up only after
    // the first is solved.
    for (const UIOperationCall* call : {&onPressCall, &onReleaseCall, &onClickCall, &onHoverOverCall,
                                        &onHoverOutCall, &onDragStartCall, &onDragCall, &onDragEndCall})
        if (std::string problem = call->problem(*this); !problem.empty()) return problem;
    return {};
}

} // namespace engine
