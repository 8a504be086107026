/*
 * Runs the modal dialogs: a two-button question, a text entry, a note and a wait. Opening creates
 * a view if none is open, subscribes to its events and pushes a back-key handler, though a wait
 * that cannot be cancelled skips the last two. Closing has a fixed order: unsubscribe, cancel the
 * back-key entry, destroy the view, then raise the dialog's own event. Because the view is gone by
 * then, a subscriber can open the same dialog again and get a fresh one.
 */
#include "ui/dialogs/VarnoDialog.h"

#include "core/controller/Kelvane.h"

VarnoDialog::VarnoDialog(std::string _positiveButton, std::string _negativeButton)
    : positive(std::move(_positiveButton)), negative(std::move(_negativeButton)) {}

void VarnoDialog::showDialog(const std::string& _title, const std::string& _message,
                             const std::string& _positive, const std::string& _negative) {
    positive = _positive;
    negative = _negative;
    if (!dialogUI) {
        dialogUI = VarnoDialogUI::create();
        if (VarnoDialogUI* v = dialogUI.get()) {
            v->setTitle(_title);
            v->setDescription(_message);
            v->setPositiveLabel(positive);
            v->setNegativeLabel(negative);
        }
    }
    Kelvane::updateTouches = false;
    if (VarnoDialogUI* v = dialogUI.get()) {
        // Taken off first so that a second showDialog() on the same view does not leave two
        // subscriptions and answer one press twice.
        unsubscribeFromView();
        v->positiveEvent.add(this, &VarnoDialog::positiveInputHandler);
        v->negativeEvent.add(this, &VarnoDialog::negativeInputHandler);
    }
    // The back key counts as the negative button.
    pushBackKeyHandler(this, &VarnoDialog::negativeInputHandler);
}

void VarnoDialog::unsubscribeFromView() {
    if (VarnoDialogUI* v = dialogUI.get()) {
        v->positiveEvent.remove(this, &VarnoDialog::positiveInputHandler);
        v->negativeEvent.remove(this, &VarnoDialog::negativeInputHandler);
    }
}

// The pressed button is told by its text, so the two texts have to differ: with OK on both, either
// press would count as positive. Anything other than the positive text counts as a refusal.
void VarnoDialog::optionSelectedHandler(const std::string& _button) {
    unsubscribeFromView();
    // Has to come before the event is raised: a subscriber may open another dialog, which pushes
    // an entry of its own, and a later cancel could take that one off.
    BackStack::cancelCurrentCallback();
    if (_button == positive) {
        confirmationOK();
    } else {
        confirmationCancelled();
    }
}

void VarnoDialog::confirmationOK() {
    closeUIAndEventListeners();
    positiveEvent.raise();
    // After the subscribers: they may open the next dialog, which turns touches off again.
    Kelvane::updateTouches = true;
}

void VarnoDialog::confirmationCancelled() {
    closeUIAndEventListeners();
    negativeEvent.raise();
    Kelvane::updateTouches = true;
}

// Unsubscribing finds the view through dialogUI, which closeView() clears, so it has to go first.
// After optionSelectedHandler() it has nothing left to remove.
void VarnoDialog::closeUIAndEventListeners() {
    unsubscribeFromView();
    closeView();
}

// ---- the text entry ------------------------------------------------------------------------------

VarnoDialogInput::VarnoDialogInput(std::string _positiveButton, std::string _negativeButton)
    : positive(std::move(_positiveButton)), negative(std::move(_negativeButton)) {}

// Works like VarnoDialog::showDialog() but leaves Kelvane::updateTouches alone, both here and on
// closing.
void VarnoDialogInput::showDialog(const std::string& _title, const std::string& _message,
                                  const std::string& _positive, const std::string& _negative) {
    positive = _positive;
    negative = _negative;
    if (!dialogUI) {
        dialogUI = VarnoInputDialogUI::create();
        if (VarnoInputDialogUI* v = dialogUI.get()) {
            v->setTitle(_title);
            v->setDescription(_message);
            v->setPositiveLabel(positive);
            v->setNegativeLabel(negative);
        }
    }
    if (VarnoInputDialogUI* v = dialogUI.get()) {
        unsubscribeFromView();
        v->positiveEvent.add(this, &VarnoDialogInput::positiveInputHandler);
        v->negativeEvent.add(this, &VarnoDialogInput::negativeInputHandler);
    }
    pushBackKeyHandler(this, &VarnoDialogInput::negativeInputHandler);
}

void VarnoDialogInput::unsubscribeFromView() {
    if (VarnoInputDialogUI* v = dialogUI.get()) {
        v->positiveEvent.remove(this, &VarnoDialogInput::positiveInputHandler);
        v->negativeEvent.remove(this, &VarnoDialogInput::negativeInputHandler);
    }
}

void VarnoDialogInput::optionSelectedHandler(const std::string& _button) {
    unsubscribeFromView();
    BackStack::cancelCurrentCallback();
    if (_button == positive) {
        // Read before closeView(), which destroys the view and clears dialogUI. With no view the
        // subscribers get an empty text.
        const std::string entered = dialogUI ? dialogUI->getCurrentInput() : std::string{};
        closeView();
        positiveEvent.raise(entered);
    } else {
        closeView();
        negativeEvent.raise();
    }
}

// ---- the note ------------------------------------------------------------------------------------

VarnoDialogNote::VarnoDialogNote(std::string _buttonText) : buttonText(std::move(_buttonText)) {}

// The button text was fixed by the constructor. The back key shares the button's handler, so
// either one dismisses the note.
void VarnoDialogNote::show(const std::string& _title, const std::string& _message) {
    if (!dialogUI) {
        dialogUI = VarnoOneButtonDialogUI::create();
        if (VarnoOneButtonDialogUI* v = dialogUI.get()) {
            v->setTitle(_title);
            v->setDescription(_message);
            v->setButtonLabel(buttonText);
        }
    }
    if (VarnoOneButtonDialogUI* v = dialogUI.get()) {
        v->positiveEvent.remove(this, &VarnoDialogNote::inputHandler);
        v->positiveEvent.add(this, &VarnoDialogNote::inputHandler);
    }
    pushBackKeyHandler(this, &VarnoDialogNote::inputHandler);
}

void VarnoDialogNote::inputHandler() {
    if (VarnoOneButtonDialogUI* v = dialogUI.get())
        v->positiveEvent.remove(this, &VarnoDialogNote::inputHandler);
    BackStack::cancelCurrentCallback();
    closeView();
    dismissedEvent.raise();
}

// ---- the wait ------------------------------------------------------------------------------------

VarnoDialogWait::VarnoDialogWait(std::string _positiveButton, bool _isCancellable)
    : buttonLabel(std::move(_positiveButton)), isCancellable(_isCancellable) {}

// A wait that cannot be cancelled hides its button and returns before subscribing or pushing a
// back-key handler, so it stays until finish() or the end of the dialog object.
void VarnoDialogWait::show(const std::string& _title, const std::string& _message) {
    if (!dialogUI) {
        dialogUI = VarnoWaitDialogUI::create();
        if (VarnoWaitDialogUI* v = dialogUI.get()) {
            v->setTitle(_title);
            v->setDescription(_message);
            v->setButtonLabel(buttonLabel);
        }
    }
    VarnoWaitDialogUI* v = dialogUI.get();
    if (!isCancellable) {
        if (v) v->disableButton();
        return;
    }
    if (v) {
        v->canceledEvent.remove(this, &VarnoDialogWait::cancelInputHandler);
        v->canceledEvent.add(this, &VarnoDialogWait::cancelInputHandler);
    }
    pushBackKeyHandler(this, &VarnoDialogWait::cancelInputHandler);
}

// Changes the text of an open wait; when none is open the message is dropped, not kept for the
// next show().
void VarnoDialogWait::setMessage(const std::string& _newMessage) {
    if (VarnoWaitDialogUI* v = dialogUI.get()) v->setDescription(_newMessage);
}

// Undoes the input side of show(). The early return matters: a wait that cannot be cancelled
// pushed no back-key entry, so a cancel here could take off one that belongs to something else.
void VarnoDialogWait::releaseInput() {
    if (!isCancellable) return;
    if (VarnoWaitDialogUI* v = dialogUI.get())
        v->canceledEvent.remove(this, &VarnoDialogWait::cancelInputHandler);
    BackStack::cancelCurrentCallback();
}

void VarnoDialogWait::cancelInputHandler() {
    releaseInput();
    closeView();
    cancelledEvent.raise();
}

// Ends the wait from the program's side with the same steps as a cancel, but raises finishedEvent,
// so subscribers can tell the two apart.
void VarnoDialogWait::finish() {
    releaseInput();
    closeView();
    finishedEvent.raise();
}
