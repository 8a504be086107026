/*
 * Keeps one text field at a time as the target of the keyboard and shows its text through a label.
 * While selected, a field polls the keys in its update, turns them into characters, filters them
 * and passes the new text to setValue, which stores it, refreshes the label and then tells the
 * listeners. The label's text and colour depend on both the value and the selection, so a change
 * of either goes through showText, which also places the caret.
 */
#include "engine/widgets/UIInput.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

#include <cctype>
#include <cmath>

namespace engine {
namespace {

// The caret shows and hides this often (seconds each way), and is this wide (units).
constexpr float CaretBlinkSeconds = 0.5f;
constexpr float CaretWidth = 3;

// Shared by the fields: a field counts as selected exactly when this refers to it.
Ref<UIInput> g_selection;

/// The character a key gives, with Shift held or not; 0 for none.
uint32_t characterOf(Key key, bool shift) {
    // The ranges rely on the letter and digit keys being numbered in sequence: C with Shift is 'A'
    // + 2. Digits ignore Shift.
    const auto k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return static_cast<uint32_t>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A)));
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return static_cast<uint32_t>('0' + (k - static_cast<int>(Key::Digit0)));
    switch (key) {
    case Key::Space:
        return ' ';
    case Key::Minus:
        return shift ? '_' : '-';
    case Key::Equals:
        return shift ? '+' : '=';
    case Key::Comma:
        return shift ? '<' : ',';
    case Key::Period:
        return shift ? '>' : '.';
    case Key::Slash:
        return shift ? '?' : '/';
    default:
        return 0;
    }
}

// Writes one, two or three bytes by the size of the code point, the last form holding up to
// 0xFFFF. For example 0xE9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Counts the bytes that start a character, skipping UTF-8 continuation bytes (10xxxxxx): the three
// bytes C3 A9 21 count as 2.
size_t characterCount(std::string_view text) {
    size_t n = 0;
    for (const char c : text)
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

UIInput* UIInput::selection() {
    return g_selection.get();
}

void UIInput::pressedSomewhere(const Object* object) {
    UIInput* selected = selection();
    // A press on nothing always lets go; a press on the field's own object keeps the selection.
    if (selected && (!object || &selected->object() != object)) selected->deselect();
}

UILabel* UIInput::label() const {
    if (UILabel* l = m_label.get()) return l;
    return getComponentInChildren<UILabel>(true);
}

void UIInput::setValue(std::string value) {
    if (m_maxCharacters > 0) {
        while (characterCount(value) > static_cast<size_t>(m_maxCharacters)) {
            do
                value.pop_back();
            while (!value.empty() && (static_cast<uint8_t>(value.back()) & 0xC0) == 0x80);
        }
    }
    // Compared after the cut, so text that ends up the same raises nothing. This also ends the
    // recursion when a listener sets the same value again.
    if (value == m_value) return;
    m_value = std::move(value);
    showText();
    // Raised after the value and label are up to date, so a listener that reads value() sees the
    // new text.
    changed.raise(m_value);
    m_onChange.call(*this, m_value);
}

void UIInput::setOnChange(Component* target, std::string operation) {
    m_onChange.target = target;
    m_onChange.operation = std::move(operation);
}

void UIInput::setOnSubmit(Component* target, std::string operation) {
    m_onSubmit.target = target;
    m_onSubmit.operation = std::move(operation);
}

void UIInput::setPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    showText();
}

void UIInput::select() {
    // The other field lets go before the selection moves, since deselect() clears it only for the
    // field that holds it.
    if (UIInput* other = selection(); other && other != this) other->deselect();
    g_selection = this;
    // Restarts the blink in its visible half, so the caret appears at once.
    m_blink = 0;
    showText();
}

void UIInput::deselect() {
    if (selection() == this) g_selection.reset();
    // Runs after the selection is cleared, because the placeholder and the caret depend on
    // isSelected().
    showText();
}

// Validation applies to characters that come through here; setValue() takes its text without it.
void UIInput::type(uint32_t c) {
    switch (m_validation) {
    case UIInputValidation::None:
        break;
    case UIInputValidation::Digits:
        if (c < '0' || c > '9') return;
        break;
    case UIInputValidation::Alphanumeric:
        // The range test comes first because std::isalnum is defined only for unsigned char values
        // and EOF.
        if (c > 127 || !std::isalnum(static_cast<int>(c))) return;
        break;
    case UIInputValidation::Name:
        if (c > 127 || !(std::isalpha(static_cast<int>(c)) || c == ' ')) return;
        // Names start with a capital, after a space too.
        if (m_value.empty() || m_value.back() == ' ')
            c = static_cast<uint32_t>(std::toupper(static_cast<int>(c)));
        break;
    }
    std::string next = m_value;
    appendUtf8(next, c);
    // A character too many is refused here, so at the limit typing leaves the text as it is.
    if (m_maxCharacters > 0 && characterCount(next) > static_cast<size_t>(m_maxCharacters)) return;
    setValue(std::move(next));
}

void UIInput::erase() {
    if (m_value.empty()) return;
    std::string next = m_value;
    do
        next.pop_back();
    while (!next.empty() && (static_cast<uint8_t>(next.back()) & 0xC0) == 0x80);
    setValue(std::move(next));
}

void UIInput::submit() {
    // A copy, so both listeners get the submitted text even if the first one changes the field.
    // Letting go comes before them, so a listener may select the field again.
    const std::string text = m_value;
    deselect();
    submitted.raise(text);
    m_onSubmit.call(*this, text);
}

void UIInput::onClick(const UITouch&) {
    select();
}

void UIInput::showText() {
    UILabel* l = label();
    // Before start() the label's own colour is not yet known, and writing here would overwrite it
    // with the default.
    if (!l || !m_started) return;
    const bool empty = m_value.empty() && !isSelected();
    l->setText(empty ? m_placeholder : m_value);
    // The placeholder takes its own colour but the label's alpha, so a faded label stays faded.
    l->setColor(empty && !m_placeholder.empty() ? Color(vec3(m_placeholderColor), m_labelColor.a)
                                                : m_labelColor);
    placeCaret();
}

void UIInput::placeCaret() {
    UILabel* l = label();
    UITexture* caret = m_caret.get();
    // The caret is made on the first selection and reused after that. It is a plain 1x1 white
    // texture, tinted by the caret colour, under the label's object.
    if (!caret && l && isSelected()) {
        Object* o = Object::create("Caret", &l->object());
        o->setLayer(l->object().layer());
        caret = o->addComponent<UITexture>();
        auto white = std::make_shared<Texture>(1, 1, Color{1});
        white->setName("Caret");
        caret->setTexture(std::move(white));
        m_caret = caret;
    }
    if (!caret) return;
    // One blink lasts 1 second: at 1.3 the remainder 0.3 shows the caret, at 1.7 the remainder 0.7
    // hides it.
    const bool showing = isSelected() && std::fmod(m_blink, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    caret->setEnabled(showing);
    if (!l || !showing) return;
    caret->setColor(m_caretColor);
    caret->setDepth(l->depth() + 1);
    caret->setSize({CaretWidth, l->lineHeight() * 0.8f});
    // endOfText() is in the label's own space, which is what a direct child's local position
    // needs.
    const vec2 end = l->endOfText();
    caret->transform().setLocalPosition({end.x + CaretWidth, end.y, 0});
}

void UIInput::start() {
    // Read before the first showText(), which may put the placeholder's colour on the label.
    if (const UILabel* l = label()) m_labelColor = l->color();
    m_started = true;
    showText();
}

void UIInput::update() {
    if (!isSelected()) return;
    // Unscaled time keeps the caret blinking when game time is slowed or stopped.
    m_blink += Time::unscaledDeltaTime();
    const bool shift = Input::key(Key::LeftShift) || Input::key(Key::RightShift);
    // Keys that go down in the same frame are typed in the order of the enum, not of the presses.
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k) {
        const auto key = static_cast<Key>(k);
        if (!Input::keyDown(key)) continue;
        if (key == Key::Backspace) {
            erase();
        } else if (key == Key::Return) {
            submit();
            // The field has let go, so the remaining keys of this frame must not be typed into it.
            return;
        } else if (const uint32_t c = characterOf(key, shift)) {
            type(c);
        }
    }
    placeCaret();
}

void UIInput::onDisable() {
    deselect();
}

void UIInput::describe(Fields& f) {
    f.add("label", m_label).add("value", m_value).add("placeholder", m_placeholder);
    f.add("placeholderColor", m_placeholderColor).add("caretColor", m_caretColor);
    f.add("maxCharacters", m_maxCharacters).add("validation", m_validation);
    f.add("onChange", m_onChange).add("onSubmit", m_onSubmit);
}

std::string UIInput::contentProblem() const {
    // Reports one problem at a time, that of onChange first.
    if (std::string problem = m_onChange.problem(*this); !problem.empty()) return problem;
    return m_onSubmit.problem(*this);
}

} // namespace engine
