/// A system alert with a title, a message and two buttons (one, when the second label is empty), answered
/// later through a callback with the label chosen, or with nothing when the player dismissed it (the back
/// key, a tap outside).
///
/// Who shows it is an `AlertPresenter`: a phone's own dialog, the game's drawn one on a desktop,
/// or `HeadlessAlerts` for the drive tool and tests. The answer never comes inside `show`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AlertRequest {
    std::string title;
    std::string message;
    std::string firstLabel;
    std::string secondLabel;
};

/// The label chosen, or nothing for a dismissed alert.
using AlertAnswer = std::function<void(const std::optional<std::string>& chosenLabel)>;

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    /// Shows the alert; calls `answer` once, later.
    virtual void present(AlertRequest request, AlertAnswer answer) = 0;
};

class Alert {
public:
    /// Shows an alert through the installed presenter (a `HeadlessAlerts` until one is set).
    static void show(AlertRequest request, AlertAnswer answer);
    /// Installs the presenter; the previous one goes, and with it any alert it still showed.
    static void setPresenter(std::unique_ptr<AlertPresenter> presenter);
    static AlertPresenter& presenter();
};

} // namespace engine
