/// Runs a callback once when its object is touched (the message "OnMouseDown": from a touch
/// through `RaycastTouchesToMouseDown` on a phone, or from the physics when the mouse presses the
/// collider on a desktop). A scene or a later feature sets the callback; each setting runs at
/// most once.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

class TouchableCollider : public engine::Component {
public:
    std::function<void()> onTouchOneTimeCallback;

    /// Calls the callback when set, then clears it; one the callback sets meanwhile goes too.
    void OnMouseDown();

    void describe(engine::Fields& f) override;
};
