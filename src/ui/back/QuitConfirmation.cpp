/*
 * Puts a question between the back key's broadcast and the end of the application. A press
 * unsubscribes onBackButtonPress and opens the alert, whose answer comes back through a lambda to
 * quitDialogHandling; a dismissal takes the same path as Cancel. An answer other than Quit
 * subscribes the listener again.
 */
#include "ui/back/QuitConfirmation.h"

#include "engine/base/Log.h"
#include "engine/platform/Alert.h"
#include "engine/platform/SystemEvents.h"
#include "ui/back/BackStack.h"

void QuitConfirmation::enableQuittingWithBackButton() {
    if (isQuittingEnabled) return;
    isQuittingEnabled = true;
    // Disabling leaves the listener subscribed, so it is removed before it is added; otherwise one
    // press could run it twice.
    BackStack::onPressEvent.remove(&QuitConfirmation::onBackButtonPress);
    BackStack::onPressEvent.add(&QuitConfirmation::onBackButtonPress);
}

void QuitConfirmation::disableQuittingWithBackButton() {
    isQuittingEnabled = false;
}

void QuitConfirmation::listenToAlert(bool listen) {
    s_listeningToAlert = listen;
}

void QuitConfirmation::onBackButtonPress() {
    if (!isQuittingEnabled) return;
    BackStack::onPressEvent.remove(&QuitConfirmation::onBackButtonPress);
    listenToAlert(true);
    engine::Alert::show({Title, Message, QuitLabel, CancelLabel},
                        [](const std::optional<std::string>& chosen) {
                            if (!s_listeningToAlert) return;
                            if (chosen) {
                                quitDialogHandling(*chosen);
                            } else {
                                quitDialogCancelHandling();
                            }
                        });
}

void QuitConfirmation::quitDialogCancelHandling() {
    listenToAlert(false);
    quitDialogHandling(CancelLabel);
}

void QuitConfirmation::quitDialogHandling(const std::string& _dialogButtonSelected) {
    listenToAlert(false);
    if (_dialogButtonSelected == QuitLabel) {
        engine::log::info("the player quits the game");
        if (quitApplication) {
            quitApplication();
        } else {
            engine::SystemEvents::quit();
        }
        return;
    }
    // The cooldown of the press that opened the alert may be long over, so a new one starts before
    // the listener is back.
    BackStack::activateForcedCooldown();
    BackStack::onPressEvent.remove(&QuitConfirmation::onBackButtonPress);
    BackStack::onPressEvent.add(&QuitConfirmation::onBackButtonPress);
}
