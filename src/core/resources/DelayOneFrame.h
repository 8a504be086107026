/// Runs a callback on the next frame, from an object of its own that goes afterwards. Nothing
/// in the game uses it.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

class DelayOneFrame : public engine::Component {
public:
    /// A new object "DelayOneFrame" whose component runs `_callback` (if any) on the next frame.
    static DelayOneFrame* delayedAction(std::function<void()> _callback);

private:
    engine::Routine waitThenRun(std::function<void()> callback);
};
