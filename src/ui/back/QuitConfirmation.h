/// Asks before the back key leaves the game. While quitting is enabled (the main menu after the
/// first round), a back key press opens the platform's alert "Quit the game" / "Are you sure?";
/// "Quit" ends the application, "Cancel" or dismissing it keeps playing with the key resting
/// for its cooldown. While the alert is up the game's back-key listener is off, so a second
/// press opens no second alert.
#pragma once

#include <functional>
#include <string>

class QuitConfirmation {
public:
    static constexpr const char* Title = "Quit the game";
    static constexpr const char* Message = "Are you sure?";
    static constexpr const char* QuitLabel = "Quit";
    static constexpr const char* CancelLabel = "Cancel";

    static bool isQuitEnabled() { return isQuittingEnabled; }
    static void enableQuittingWithBackButton();
    /// The listener stays subscribed and ignores presses.
    static void disableQuittingWithBackButton();

    /// The back key's broadcast listener.
    static void onBackButtonPress();
    /// The alert's answer: the label of the button chosen.
    static void quitDialogHandling(const std::string& _dialogButtonSelected);
    /// The alert was dismissed without a choice.
    static void quitDialogCancelHandling();

    /// Ends the application; the platform's own quit unless replaced (tests watch it).
    static inline std::function<void()> quitApplication;

private:
    static void listenToAlert(bool listen);
    static inline bool isQuittingEnabled = false;
    /// Whether the game still listens to the open alert's answer.
    static inline bool s_listeningToAlert = false;
};
