/*
 * Rebuilds the touch records once per refill, from the device's touches on Android and from the
 * left mouse button elsewhere. Both sources go through the same append step, so readers see one
 * format. Records are packed from index 0, and the count alone tells which are current.
 */
#include "toolkit/touch/TouchPool.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

template <class Record>
void TouchPool<Record>::addTouch(engine::vec2 pos, engine::vec2 deltaPos, int fingerId, int phase) {
    const int index = getFreeTouchId();
    if (index == -1) return;
    Record& record = touches[static_cast<size_t>(index)];
    record.position = pos;
    record.deltaPosition = deltaPos;
    record.fingerId = fingerId;
    record.phase = phase;
    // The record is reused from an earlier frame, so an old consumed mark would otherwise stick to
    // the new touch.
    record.wasConsumed = false;
    ++touchAmount;
}

// Because records are packed, the count is also the next free index: with 3 filled, the next goes
// to index 3.
template <class Record> int TouchPool<Record>::getFreeTouchId() {
    return touchAmount < PoolSize ? touchAmount : -1;
}

template <class Record> int TouchPool<Record>::getFirstTouchId(int phase) {
    for (int i = 0; i < touchAmount; ++i)
        if (touches[static_cast<size_t>(i)].phase == phase) return i;
    return -1;
}

template <class Record> int TouchPool<Record>::getTouchIdWithFingerId(int fingerId) {
    for (int i = 0; i < touchAmount; ++i)
        if (touches[static_cast<size_t>(i)].fingerId == fingerId) return i;
    return -1;
}

template <class Record> void TouchPool<Record>::refill() {
    // Only the count is reset; the records keep their old contents until overwritten.
    touchAmount = 0;
    if (engine::Device::platform() == engine::PlatformKind::Android) {
        // The engine's deltas already cover exactly one frame, so they need no rescaling by the
        // touch's own delta time.
        for (const engine::Touch& touch : engine::Input::touches())
            addTouch(touch.position, touch.deltaPosition, touch.fingerId, static_cast<int>(touch.phase));
        return;
    }
    // Mouse mode: button 0 stands for finger 0. A press and release within one frame gives only
    // the Began record.
    using engine::MouseButton;
    const engine::vec2 current = engine::Input::mousePosition();
    if (engine::Input::mouseButtonDown(MouseButton::Left)) {
        addTouch(current, {0, 0}, 0, TouchPhaseId::Began);
    } else if (engine::Input::mouseButtonUp(MouseButton::Left)) {
        addTouch(current, current - mouseOldPos, 0, TouchPhaseId::Ended);
    } else if (engine::Input::mouseButton(MouseButton::Left)) {
        const engine::vec2 delta = current - mouseOldPos;
        const bool moved = delta != engine::vec2{0, 0};
        addTouch(current, delta, 0, moved ? TouchPhaseId::Moved : TouchPhaseId::Stationary);
    }
    // Stored with or without a button held, so the next delta spans one refill and not the time
    // since the last press.
    mouseOldPos = current;
}

// The member bodies are visible only here, so another record type needs its own instantiation.
template class TouchPool<TouchStruct>;
template class TouchPool<TouchDataStruct>;
