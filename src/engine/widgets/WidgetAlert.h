/// The two-button alert drawn by the game itself (a desktop has no system dialog): a title, a
/// message and two buttons on a rounded chalkboard over a dimmed screen, on a canvas of its own
/// above every other. The dimmed screen takes the touches meant for what lies behind. It answers
/// the label of the button clicked, or nothing when the back key dismissed it; never inside
/// `present` and without holding any frame up. An alert asked for while one shows waits its turn.
#pragma once

#include "engine/base/Maths.h"
#include "engine/platform/Alert.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {

class Object;

struct WidgetAlertStyle {
    std::string titleFont = "Font/properties";
    std::string textFont = "Font/Chalk";
    Color dim{0.14f, 0.14f, 0.23f, 0.6f};
    Color frame{0.54f, 0.35f, 0.2f, 1};  // dark wood
    Color board{0.18f, 0.36f, 0.31f, 1}; // chalk green
    Color text{0.96f, 0.92f, 0.82f, 1};  // cream chalk
    Color button{1.0f, 0.77f, 0.2f, 1};  // gold
    Color buttonText{1};                 // white, in the title font's dark outline
    float cameraDepth = 100;
    /// A layer of its own: canvases on one layer would each draw the other's widgets too.
    int layer = 31;
};

class WidgetAlert : public AlertPresenter {
public:
    explicit WidgetAlert(WidgetAlertStyle style = {});
    /// An alert still showing goes without an answer.
    ~WidgetAlert() override;

    void present(AlertRequest request, AlertAnswer answer) override;

    /// The canvas of the alert showing, or nullptr; and how many wait behind it.
    Object* showing() const;
    size_t waiting() const;

    struct State;

private:
    std::shared_ptr<State> m;
};

} // namespace engine
