/*
 * Switches the overlay object of the published instance on and off.
 */
#include "toolkit/effects/ScreenDimmer.h"

void ScreenDimmer::show() {
    setShown(true);
}

void ScreenDimmer::hide() {
    setShown(false);
}

void ScreenDimmer::setShown(bool shown) {
    // Recorded even when no instance is there to switch.
    s_isShown = shown;
    if (ScreenDimmer* dimmer = instance.get()) dimmer->object().setActive(shown);
}

void ScreenDimmer::awake() {
    instance = this;
}

void ScreenDimmer::onDestroy() {
    if (instance.get() == this) instance.reset();
}
