/*
 * Reports clicks that T3DButton has already recognised to the event bus; the disabled button
 * replaces handleTouch itself and so bypasses clips, clicks and cooldown.
 */
#include "toolkit/buttons/T3DEventButtons.h"

#include "core/controller/Kelvane.h"
#include "toolkit/buttons/ButtonEvents.h"

void T3DDisabledButton::handleTouch(TouchDataObject _touchDataObject) {
    if (_touchDataObject.touchEventType == TouchEventType::press)
        Kelvane::dispatchEvent(PEventObject{PEvent::ButtonLocked});
}

void T3DEventButton::onButtonRelease() {
    Kelvane::dispatchEvent(PEventObject{PEvent::ButtonRelease});
    dispatchWhenSet(pEventObject);
}

void T3DEventActionButton::destroy() {
    // Touches still count while the tween-out plays; a click then sends its events but runs no
    // callback.
    OnButtonPress = nullptr;
    T3DButton::destroy();
}

void T3DEventActionButton::onButtonRelease() {
    Kelvane::dispatchEvent(PEventObject{PEvent::ButtonRelease});
    if (OnButtonPress) {
        // A copy: the callback may replace itself, or destroy the button.
        const std::function<void()> callback = OnButtonPress;
        callback();
    }
    dispatchWhenSet(pEventObject);
}
