/*
 * Translates each touch record into signals, then lets listeners and the button's own handlers act
 * on them. awake makes sure of a collider and subscribes the handlers; handleTouch filters touches
 * by the button's state and raises the signals; a click also starts the cooldown. The default
 * click handler sends the stored event.
 */
#include "toolkit/buttons/Button3D.h"

#include "core/controller/Kelvane.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "toolkit/buttons/ButtonEvents.h"

void Button3D::awake() {
    isCoolingDown = false;
    // A button is touched through a box: another 3D shape goes, and a box is added unless the
    // object is touched through a 2D collider instead.
    if (!getComponent<engine::BoxCollider>()) {
        if (engine::Collider* other = getComponent<engine::Collider>()) engine::destroy(other);
        if (!getComponent<engine::Collider2D>()) object().addComponent<engine::BoxCollider>();
    }
    buttonClicked.add(this, &Button3D::onButtonClicked);
    buttonDown.add(this, &Button3D::onButtonPressedDown);
    buttonReleasedOutside.add(this, &Button3D::onButtonReleasedOutside);
    buttonRollIn.add(this, &Button3D::onButtonRollIn);
    buttonRollOut.add(this, &Button3D::onButtonRollOut);
    buttonReleased.add(this, &Button3D::onButtonReleased);
}

void Button3D::describe(engine::Fields& f) {
    f.operation<&Button3D::handleTouch>("handleTouch");
    f.operation<&Button3D::destroy>("destroy");
}

void Button3D::destroy() {
    // Raised before the removal, so listeners still receive a live button.
    if (!buttonIsDestroying.empty()) buttonIsDestroying.raise(this);
    engine::destroy(&object());
}

engine::Routine Button3D::activateCooldown() {
    isCoolingDown = true;
    co_await engine::seconds(cooldownTime);
    isCoolingDown = false;
}

void Button3D::handleTouch(TouchDataObject _touchDataObject) {
    // These states drop every kind of touch, releases included: a button disabled between press
    // and release raises neither buttonReleased nor buttonClicked.
    if (isExiting || isCoolingDown || isDisabled || disabledByDrag) return;
    const bool beganHere = _touchDataObject.startedInside;
    switch (_touchDataObject.touchEventType) {
    case TouchEventType::press:
        buttonDown.raise(this);
        break;
    case TouchEventType::release:
        buttonReleased.raise(this);
        // A touch that slid on from elsewhere raises buttonReleased alone; one that began here
        // raises buttonReleased, then buttonClicked.
        if (beganHere) {
            buttonClicked.raise(this);
            // Started after the click listeners have run, so isCoolingDown is still false while
            // they do.
            startRoutine(activateCooldown());
        }
        break;
    case TouchEventType::releaseOutside:
        if (beganHere) buttonReleasedOutside.raise(this);
        break;
    case TouchEventType::rollIn:
        if (beganHere) buttonRollIn.raise(this);
        break;
    case TouchEventType::rollOut:
        if (beganHere) buttonRollOut.raise(this);
        break;
    case TouchEventType::move:
        break;
    }
}

void Button3D::onButtonClicked(Button3D* b) {
    (void)b;
    if (m_event) Kelvane::dispatchEvent(*m_event);
}
