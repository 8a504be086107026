/*
 * Flips the state at a click and tells the listeners first, then the bus, then sends the event of
 * the new state; `setToggle` stops after the listeners.
 */
#include "toolkit/buttons/ToggleButton3D.h"

#include "core/controller/Kelvane.h"
#include "toolkit/buttons/ButtonEvents.h"

void ToggleButton3D::setEvents(std::shared_ptr<const PEventObject> _pEventWhenOn,
                               std::shared_ptr<const PEventObject> _pEventWhenOff) {
    pEventWhenOn = std::move(_pEventWhenOn);
    pEventWhenOff = std::move(_pEventWhenOff);
}

void ToggleButton3D::setToggle(bool _isToggled) {
    toggle = _isToggled;
    buttonToggled.raise(toggle);
}

void ToggleButton3D::onButtonClicked(Button3D* b) {
    (void)b;
    toggle = !toggle;
    buttonToggled.raise(toggle);
    Kelvane::dispatchEvent(PEventObject{PEvent::ButtonToggle});
    // Read after the flip: true here means the button has just gone off.
    dispatchWhenSet(toggle ? pEventWhenOff : pEventWhenOn);
}
