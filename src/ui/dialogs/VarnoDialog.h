/// The modal dialogs. `VarnoDialog` is the one in use: two buttons ("BUY" / "Cancel" on the gear
/// shop's cards). A caller makes one with the button labels, subscribes to its events and shows
/// it with a title and a message; the view closes before the event of the choice is raised. The
/// back key chooses the negative (or cancel) option. While a `VarnoDialog` is open the
/// controller's 2D and 3D touch managers are off, so nothing behind it reacts. The other three
/// (a text entry, a note, a wait) are not shown by the game.
#pragma once

#include "engine/base/Signal.h"
#include "ui/dialogs/DialogViews.h"
#include "ui/dialogs/ModalDialog.h"

#include <string>

class VarnoDialog : public ModalDialog<VarnoDialogUI> {
public:
    static constexpr const char* DEFAULT_CONFIRMATION_POSITIVE = "OK";
    static constexpr const char* DEFAULT_CONFIRMATION_NEGATIVE = "Cancel";

    VarnoDialog(std::string _positiveButton, std::string _negativeButton);

    /// Raised after the view closed by the positive choice; by the negative one or the back key.
    engine::Signal<> positiveEvent;
    engine::Signal<> negativeEvent;

    void show(const std::string& _title, const std::string& _message) {
        showDialog(_title, _message, positive, negative);
    }
    /// Opens the view with these texts; a view already open keeps its texts, and each call pushes
    /// one more back-key entry.
    void showDialog(const std::string& _title, const std::string& _message, const std::string& _positive,
                    const std::string& _negative);

    const std::string& positiveText() const { return positive; }
    const std::string& negativeText() const { return negative; }

private:
    void positiveInputHandler() { optionSelectedHandler(positive); }
    void negativeInputHandler() { optionSelectedHandler(negative); }
    /// The choice is known by its label: equal labels both count as positive.
    void optionSelectedHandler(const std::string& _button);
    void confirmationOK();
    void confirmationCancelled();
    void closeUIAndEventListeners();
    void unsubscribeFromView();

    std::string positive;
    std::string negative;
};

/// Two buttons over a text field; the positive choice carries the text entered. Touches behind
/// it are left as they are.
class VarnoDialogInput : public ModalDialog<VarnoInputDialogUI> {
public:
    static constexpr const char* DEFAULT_CONFIRMATION_POSITIVE = "OK";
    static constexpr const char* DEFAULT_CONFIRMATION_NEGATIVE = "Cancel";

    VarnoDialogInput(std::string _positiveButton, std::string _negativeButton);

    engine::Signal<const std::string&> positiveEvent;
    engine::Signal<> negativeEvent;

    void show(const std::string& _title, const std::string& _message) {
        showDialog(_title, _message, positive, negative);
    }
    void showDialog(const std::string& _title, const std::string& _message, const std::string& _positive,
                    const std::string& _negative);

private:
    void positiveInputHandler() { optionSelectedHandler(positive); }
    void negativeInputHandler() { optionSelectedHandler(negative); }
    void optionSelectedHandler(const std::string& _button);
    void unsubscribeFromView();

    std::string positive;
    std::string negative;
};

/// A message with one button; the button or the back key dismisses it.
class VarnoDialogNote : public ModalDialog<VarnoOneButtonDialogUI> {
public:
    static constexpr const char* DEFAULT_BUTTON_TEXT = "OK";

    explicit VarnoDialogNote(std::string _buttonText = DEFAULT_BUTTON_TEXT);

    engine::Signal<> dismissedEvent;

    void show(const std::string& _title, const std::string& _message);

private:
    void inputHandler();

    std::string buttonText;
};

/// A wait: cancellable with its button or the back key, or without a button at all; `finish`
/// ends it from code.
class VarnoDialogWait : public ModalDialog<VarnoWaitDialogUI> {
public:
    static constexpr const char* DEFAULT_CONFIRMATION_POSITIVE = "CANCEL";

    VarnoDialogWait(std::string _positiveButton, bool _isCancellable);

    engine::Signal<> cancelledEvent;
    engine::Signal<> finishedEvent;

    void show(const std::string& _title, const std::string& _message);
    /// The description of an open view; nothing without one.
    void setMessage(const std::string& _newMessage);
    void finish();

private:
    void cancelInputHandler();
    /// Lets go of the view's button and of the back-key entry, when it had them.
    void releaseInput();

    std::string buttonLabel;
    bool isCancellable;
};
