/*
 * Starts the effects routine on the first ScreenShotTrigger after EnterMenu and ignores further
 * triggers until the next EnterMenu.
 */
#include "services/social/ScreenshotModule.h"

#include "core/controller/Kelvane.h"

void ScreenshotModule::handleEvent(const PEventObject& _eventObject) {
    if (_eventObject.m_event == PEvent::EnterMenu) {
        screenshotAlreadyTakenThisMenuVisit = false;
    } else if (_eventObject.m_event == PEvent::ScreenShotTrigger && !screenshotAlreadyTakenThisMenuVisit) {
        // Set before the routine starts, so a trigger sent by a listener of PreScreenShotEffects
        // is already refused.
        screenshotAlreadyTakenThisMenuVisit = true;
        startRoutine(takeScreenShot());
    }
}

engine::Routine ScreenshotModule::takeScreenShot() {
    Kelvane::dispatchEvent(PEventObject(PEvent::PreScreenShotEffects));
    co_await engine::seconds(EffectSeconds);
}
