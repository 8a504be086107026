/*
 * Switches the buttons, the back key and the suspension listener together, with one setter per
 * state. Each setter drops both back-key listeners before it adds its own, so at most one of them
 * is subscribed. The back-key handlers do not change the state themselves: they dispatch Pause or
 * Resume, and the pause module answers by calling the matching setter.
 */
#include "ui/pause/PauseView.h"

#include "core/controller/Kelvane.h"
#include "core/device/AppSuspension.h"
#include "ui/back/BackStack.h"
#include "ui/buttons/MuteButton.h"
#include "ui/buttons/SceneButtons.h"
#include "ui/menu/MenuRoot.h"

namespace {

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}

} // namespace

void PauseView::awake() {
    if (engine::Object* pause = pauseObject.get())
        pauseButton = pause->getComponentInChildren<VarnoPEventButton>(true);
}

void PauseView::start() {
    setStateOutGame();
}

// Both signals outlive the view, so it must leave them or they would still hold a listener for a
// destroyed object.
void PauseView::onDestroy() {
    listenToSuspension(false);
    dropBackKey();
}

void PauseView::setMenuButtonsActive(bool active) {
    setActive(resumeObject, active);
    setActive(restartObject, active);
    setActive(exitObject, active);
    setActive(missionsObject, active);
    setActive(dailyWordObject, active);
}

void PauseView::dropBackKey() {
    BackStack::onPressEvent.remove(this, &PauseView::onBackButtonIngame);
    BackStack::onPressEvent.remove(this, &PauseView::onBackButtonPaused);
}

// Goes through the button itself, so leaving the application takes the same path as a tap on it;
// without a button nothing happens.
void PauseView::pressPauseButton() {
    if (VarnoPEventButton* button = pauseButton.get()) button->UI_OnPress();
}

void PauseView::listenToSuspension(bool listen) {
    // Removed first in either case: a round enters the in-game state at its start and again on
    // each resume, and the listener must not pile up.
    AppSuspension::suspendingAppEvent.remove(this, &PauseView::pressPauseButton);
    if (listen) AppSuspension::suspendingAppEvent.add(this, &PauseView::pressPauseButton);
}

// Also the state set at start, before a round event has arrived. The sound toggle is left as it
// is; the other two states switch it.
void PauseView::setStateOutGame() {
    setMenuButtonsActive(false);
    setActive(pauseObject, false);
    listenToSuspension(false);
    dropBackKey();
}

void PauseView::setStateInGame() {
    MuteButton::hide();
    setMenuButtonsActive(false);
    setActive(pauseObject, true);
    listenToSuspension(true);
    dropBackKey();
    BackStack::onPressEvent.add(this, &PauseView::onBackButtonIngame);
}

void PauseView::setStatePaused() {
    MuteButton::show();
    setMenuButtonsActive(true);
    setActive(pauseObject, false);
    // Leaving the application while paused presses the pause button again.
    dropBackKey();
    BackStack::onPressEvent.add(this, &PauseView::onBackButtonPaused);
}

void PauseView::onBackButtonIngame() {
    Kelvane::dispatchEvent(PEventObject{PEvent::Pause});
}

void PauseView::onBackButtonPaused() {
    // Their own back-key listeners, subscribed after this one, close them.
    if (MenuRoot::isMissionsViewShown() || MenuRoot::isDailyWordViewShown()) return;
    Kelvane::dispatchEvent(PEventObject{PEvent::Resume});
}

void PauseView::describe(engine::Fields& f) {
    f.add("resumeObject", resumeObject).add("restartObject", restartObject).add("exitObject", exitObject);
    f.add("missionsObject", missionsObject).add("dailyWordObject", dailyWordObject);
    f.add("pauseBackgroundDimmer", pauseBackgroundDimmer).add("pauseObject", pauseObject);
}
