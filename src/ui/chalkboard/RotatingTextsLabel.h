/// Two labels that take turns showing a list of texts, one after the other every 0.75 s. The
/// game's boards do not use it; it stays ready for a board that wants a ticker.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string>
#include <variant>
#include <vector>

class Timer;
namespace engine {
class UILabel;
}

/// A text with its own colour.
struct StringAndColor {
    StringAndColor(std::string _text, engine::Color _color) : stringText(std::move(_text)), color(_color) {}
    std::string stringText;
    engine::Color color;
};

class RotatingTextsLabel : public engine::Component {
public:
    /// A plain text keeps the label's colour; a coloured one sets it.
    using Text = std::variant<std::string, StringAndColor>;
    static constexpr float RotationSeconds = 0.75f;

    engine::Ref<engine::UILabel> labelA;
    engine::Ref<engine::UILabel> labelB;

    /// Stores the list; the next text shown is its first.
    void setTexts(std::vector<Text> texts);
    /// Puts the next text on the hidden label, swaps the two, and keeps rotating.
    void showAndRotate();
    /// Swaps the two labels without a new text.
    void rotateLabels();
    void Hide();
    void stopRotation();

    engine::UILabel* shown() const { return shownLabel.get(); }

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    const Text* nextText();

    engine::Ref<engine::UILabel> shownLabel;
    engine::Ref<engine::UILabel> hiddenLabel;
    std::vector<Text> texts;
    int lastShownTextIndex = -1;
    engine::Ref<Timer> rotationTimer;
};
