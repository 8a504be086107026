/// The records of the touch layer: one touch of a pool, the kinds of touch message, and the
/// payload of the "handleTouch" message that the 3D touch manager sends to what a touch holds.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace engine {
class Object;
}

/// The device's phase of a touch, as stored in the records: 0 Began ... 4 Canceled.
namespace TouchPhaseId {
inline constexpr int Began = 0;
inline constexpr int Moved = 1;
inline constexpr int Stationary = 2;
inline constexpr int Ended = 3;
inline constexpr int Canceled = 4;
} // namespace TouchPhaseId

/// One touch of the 2D pool, rewritten every frame.
struct TouchStruct {
    int fingerId = 0;         // the device's finger; 0 for the mouse
    engine::vec2 position{0}; // screen pixels, origin bottom left
    engine::vec2 deltaPosition{0};
    int phase = TouchPhaseId::Began;
    /// False when written; set by an entity that consumes touches and took this one.
    bool wasConsumed = false;
};

/// One touch of the 3D pool: the fields of `TouchStruct`, rewritten every frame, and what its
/// touch holds, which the 3D manager carries from frame to frame with the finger.
struct TouchDataStruct : TouchStruct {
    engine::Ref<engine::Object> touchedObject;
    bool touchStartedInsideObject = false;
    bool touchIsInsideObject = false;
};

/// The kind of a "handleTouch" message. One byte, so the message's payload fits inside the
/// message argument without a heap allocation.
enum class TouchEventType : uint8_t {
    press = 0,          // a touch begins on the object
    release = 1,        // the held touch ends over the held object
    releaseOutside = 2, // the held touch ends away from it
    rollIn = 3,         // a moving touch comes onto an object
    rollOut = 4,        // a moving held touch leaves the held object
    move = 5,           // a held touch moves (every frame in which it moves)
};

/// The payload of "handleTouch".
struct TouchDataObject {
    TouchDataObject() = default;
    TouchDataObject(TouchEventType _touchEventType, bool _startedInside, bool _isInside, int _touchId)
        : touchEventType(_touchEventType), startedInside(_startedInside), isInside(_isInside),
          touchId(_touchId) {}

    TouchEventType touchEventType = TouchEventType::press;
    bool startedInside = false; // the touch began on the held object
    bool isInside = false;      // the touch is over the held object now
    int32_t touchId = 0;        // the touch's index in the 3D pool this frame
};
