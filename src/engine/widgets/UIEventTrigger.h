/// Hands what fingers do to a widget on to named operations (and signals): press, release,
/// click, a finger coming over it or leaving it, and drags. For widgets that are no buttons: a
/// hit area, a card that reacts to being held.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UIOperationCall.h"
#include "engine/widgets/UITouchHandler.h"

namespace engine {

class UIEventTrigger : public Component, public UITouchHandler {
public:
    Signal<> pressed;
    Signal<> released;
    Signal<> clicked;

    UIOperationCall onPressCall, onReleaseCall, onClickCall, onHoverOverCall, onHoverOutCall;
    UIOperationCall onDragStartCall, onDragCall, onDragEndCall;

    void onPress(bool down, const UITouch& touch) override;
    void onClick(const UITouch& touch) override;
    void onHover(bool over, const UITouch& touch) override;
    /// Takes drags only when it has something to call for them.
    bool takesDrags() const override;
    void onDragStart(const UITouch& touch) override;
    void onDrag(const UITouch& touch) override;
    void onDragEnd(const UITouch& touch) override;

    void describe(Fields& f) override;
    std::string contentProblem() const override;
};

} // namespace engine
