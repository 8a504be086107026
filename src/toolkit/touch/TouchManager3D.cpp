#include "toolkit/touch/TouchManager3D.h"

#include "engine/render/Camera.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchRay.h"

#include <any>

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
    refill();
}

void TouchManager3D::updateTouches() {
    for (int i = 0; i < touchAmount; ++i)
        passTouch(touches[static_cast<size_t>(i)], i);
}
