#include "toolkit/touch/TouchManager3D.h"

#include "engine/render/Camera.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchRay.h"

#include <any>
#include <array>

namespace {

/// The object of the touch-layer collider under a screen point, or nullptr.
engine::Object* objectUnderTouch(engine::vec2 screenPoint) {
    engine::Camera* camera = T3D::getCamera();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
    return firstObjectHit(ray, TouchManager3D::RayLength, TouchManager3D::uiLayerMask);
}

/// The object the slot holds, unless it has been destroyed meanwhile.
engine::Object* held(const TouchDataStruct& r) {
    engine::Object* o = r.touchedObject.get();
    return o && !o->isDestroyed() ? o : nullptr;
}

void send(const TouchDataStruct& r, TouchEventType kind, bool startedInside, bool isInside, int touchId) {
    if (engine::Object* target = held(r))
        target->broadcastMessage("handleTouch",
                                 std::any(TouchDataObject{kind, startedInside, isInside, touchId}));
}

void passTouch(TouchDataStruct& r, int i) {
    switch (r.phase) {
    case TouchPhaseId::Began:
        if (engine::Object* hit = objectUnderTouch(r.position)) {
            r.touchedObject = hit;
            r.touchStartedInsideObject = true;
            r.touchIsInsideObject = true;
            send(r, TouchEventType::press, true, true, i);
        }
        break;
    case TouchPhaseId::Ended:
    case TouchPhaseId::Canceled:
        if (held(r) && r.touchIsInsideObject) {
            send(r, TouchEventType::release, r.touchStartedInsideObject, true, i);
        } else if (held(r)) {
            send(r, TouchEventType::releaseOutside, r.touchStartedInsideObject, false, i);
        }
        r.touchedObject.reset();
        r.touchStartedInsideObject = false;
        r.touchIsInsideObject = false;
        break;
    case TouchPhaseId::Moved: {
        engine::Object* hit = objectUnderTouch(r.position);
        engine::Object* current = held(r);
        if (!current && hit) {
            r.touchedObject = hit;
            r.touchStartedInsideObject = false;
            r.touchIsInsideObject = true;
            send(r, TouchEventType::rollIn, false, true, i);
        } else if (current && hit == current && !r.touchIsInsideObject) {
            r.touchIsInsideObject = true;
            send(r, TouchEventType::rollIn, r.touchStartedInsideObject, true, i);
        } else if (current && r.touchIsInsideObject && hit != current) {
            r.touchIsInsideObject = false;
            send(r, TouchEventType::rollOut, r.touchStartedInsideObject, false, i);
        }
        if (held(r)) send(r, TouchEventType::move, r.touchStartedInsideObject, r.touchIsInsideObject, i);
        break;
    }
    default: // Stationary: a finger resting still sends nothing
        break;
    }
}

} // namespace

void TouchManager3D::update() {
    updateTouchAmount();
    updateTouches();
}

void TouchManager3D::updateTouchAmount() {
    // What a slot holds belongs to its finger: when an earlier finger lifts, the later ones move
    // down an index, and their held objects must move with them. Otherwise a finger would lose
    // its button, and a later touch at the old index would end, and click, a button it never
    // touched.
    struct Held {
        int fingerId = 0;
        engine::Ref<engine::Object> object;
        bool startedInside = false;
        bool isInside = false;
        bool claimed = false;
    };
    std::array<Held, PoolSize> before;
    const int last = touchAmount;
    for (int i = 0; i < last; ++i) {
        const TouchDataStruct& r = touches[static_cast<size_t>(i)];
        before[static_cast<size_t>(i)] = {r.fingerId, r.touchedObject, r.touchStartedInsideObject,
                                          r.touchIsInsideObject, false};
    }
    refill();
    for (int i = 0; i < PoolSize; ++i) {
        TouchDataStruct& r = touches[static_cast<size_t>(i)];
        r.touchedObject.reset();
        r.touchStartedInsideObject = false;
        r.touchIsInsideObject = false;
        if (i >= touchAmount) continue;
        for (int j = 0; j < last; ++j) {
            Held& h = before[static_cast<size_t>(j)];
            if (h.claimed || h.fingerId != r.fingerId) continue;
            h.claimed = true;
            r.touchedObject = h.object;
            r.touchStartedInsideObject = h.startedInside;
            r.touchIsInsideObject = h.isInside;
            break;
        }
    }
    // A finger gone without an end that was seen (it lifted while the managers did not run): its
    // object is let go, as a touch that ended away from it, so it neither clicks nor stays pressed.
    for (int j = 0; j < last; ++j) {
        const Held& h = before[static_cast<size_t>(j)];
        engine::Object* object = h.object.get();
        if (h.claimed || !object || object->isDestroyed()) continue;
        object->broadcastMessage("handleTouch", std::any(TouchDataObject{TouchEventType::releaseOutside,
                                                                         h.startedInside, false, j}));
    }
}

void TouchManager3D::updateTouches() {
    for (int i = 0; i < touchAmount; ++i)
        passTouch(touches[static_cast<size_t>(i)], i);
}
