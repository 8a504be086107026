/// A text field: a tap selects it, and the keyboard then types into its label, with a blinking
/// caret after the text. Return submits (and lets go of it); a press anywhere else lets go too.
/// Each change raises `changed` and calls `onChange`, a submit raises `submitted` and calls
/// `onSubmit`, both with the text. Empty and not selected, it shows `placeholder`.
///
/// Typing comes from the desktop keyboard's keys (letters, digits, space and a few marks; Shift
/// for capitals); `validation` keeps out what does not belong.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UIOperationCall.h"
#include "engine/widgets/UITouchHandler.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

class UILabel;
class UITexture;

enum class UIInputValidation { None, Digits, Alphanumeric, Name };
template <> struct EnumNames<UIInputValidation> {
    static constexpr std::array<std::string_view, 4> names{"None", "Digits", "Alphanumeric", "Name"};
};

class UIInput : public Component, public UITouchHandler {
public:
    /// The field being typed into, or nullptr.
    static UIInput* selection();
    /// A press landed on `object` (or on nothing): a selected field elsewhere lets go.
    static void pressedSomewhere(const Object* object);

    const std::string& value() const { return m_value; }
    /// Sets the text (cut to `maxCharacters`), raising `changed` when it differs.
    void setValue(std::string value);
    void setPlaceholder(std::string text);
    void setMaxCharacters(int count) { m_maxCharacters = count; }
    void setValidation(UIInputValidation validation) { m_validation = validation; }
    UILabel* label() const;

    bool isSelected() const { return selection() == this; }
    void select();
    void deselect();
    /// Types one character as if its key went down (validation applies).
    void type(uint32_t character);
    void erase();
    void submit();

    /// Calls `operation` of `target` with the text on each change, or on a submit.
    void setOnChange(Component* target, std::string operation);
    void setOnSubmit(Component* target, std::string operation);

    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

    void onClick(const UITouch& touch) override;

    void describe(Fields& f) override;
    std::string contentProblem() const override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void showText();
    void placeCaret();

    Ref<UILabel> m_label;
    std::string m_value;
    std::string m_placeholder;
    Color m_placeholderColor{0.6f, 0.6f, 0.6f, 1};
    Color m_caretColor{1};
    int m_maxCharacters = 0;
    UIInputValidation m_validation = UIInputValidation::None;
    UIOperationCall m_onChange;
    UIOperationCall m_onSubmit;

    Color m_labelColor{1};
    bool m_started = false;
    Ref<UITexture> m_caret;
    float m_blink = 0;
};

} // namespace engine
