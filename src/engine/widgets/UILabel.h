/// Text drawn from a bitmap font. The text may carry colour markup ("[808080]grey[-]") and line
/// breaks; it wraps within the widget's width unless it may grow freely, and is placed in the
/// widget's rectangle by the pivot (a Top pivot hangs it from the top edge) and `alignment`.
/// Titles take a gradient from top to bottom over each line, an outline or a shadow in
/// `effectColor`, and one of the atlas's colour bands. Glyphs land on whole screen pixels.
///
/// Overflow: `Shrink` scales the text down until it fits the rectangle with no word broken in two;
/// `Clamp` leaves out the lines that do not fit; `ResizeFreely` makes the rectangle as large as the
/// text (no wrapping); `ResizeHeight` keeps the width and makes it as high as the wrapped text.
#pragma once

#include "engine/widgets/TextLayout.h"
#include "engine/widgets/UIWidget.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class UIFont;

enum class UITextAlignment { Automatic, Left, Center, Right };
enum class UIOverflow { Shrink, Clamp, ResizeFreely, ResizeHeight };
enum class UITextEffect { None, Shadow, Outline, Outline8 };
template <> struct EnumNames<UITextAlignment> {
    static constexpr std::array<std::string_view, 4> names{"Automatic", "Left", "Center", "Right"};
};
template <> struct EnumNames<UIOverflow> {
    static constexpr std::array<std::string_view, 4> names{"Shrink", "Clamp", "ResizeFreely", "ResizeHeight"};
};
template <> struct EnumNames<UITextEffect> {
    static constexpr std::array<std::string_view, 4> names{"None", "Shadow", "Outline", "Outline8"};
};

class UILabel : public UIWidget {
public:
    const std::shared_ptr<UIFont>& font() const { return m_font; }
    void setFont(std::shared_ptr<UIFont> font);
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// The text as it reads: markup taken out.
    std::string visibleText() const;

    /// The em size in canvas units; 0 takes the font's own size.
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    UITextAlignment alignment() const { return m_alignment; }
    void setAlignment(UITextAlignment alignment);
    UIOverflow overflow() const { return m_overflow; }
    void setOverflow(UIOverflow overflow);
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    /// Units added between lines, and after every character.
    void setSpacing(float lineSpacing, float characterSpacing = 0);
    void setMarkup(bool markup);

    void setEffect(UITextEffect effect, Color color = {0, 0, 0, 1}, vec2 distance = vec2(1));
    /// Each line shades from `top` at its top to `bottom` at its bottom, over the label's colour.
    void setGradient(bool on, Color top = Color{1}, Color bottom = Color{0.7f, 0.7f, 0.7f, 1});
    /// The atlas's colour band: 0 Silver, 1 Gold, 2 Epic.
    void setBand(int band);

    /// As laid out for the current text and size: the lines, their size and the scale the text
    /// was shrunk to (1 when it fits).
    const TextLines& lines();
    vec2 printedSize() { return lines().size; }
    float shrinkScale() {
        lines();
        return m_shrink;
    }

    /// Where a caret after the last character goes, in the widget's own space (the middle of the
    /// last line's height), and the height of a line in units.
    vec2 endOfText();
    float lineHeight();

    std::shared_ptr<Texture> texture() const override;
    bool snapsToPixels() const override { return true; }
    void describe(Fields& f) override;

protected:
    void refresh() override { lines(); }
    void fillGeometry(UIGeometry& geometry) override;

private:
    void layOut();
    /// Where the laid-out block goes: its top, and how far along the spare width lines sit (0..1).
    float blockTop();
    float along() const;

    std::shared_ptr<UIFont> m_font;
    std::string m_text;
    float m_fontSize = 0;
    UITextAlignment m_alignment = UITextAlignment::Automatic;
    UIOverflow m_overflow = UIOverflow::ResizeFreely;
    int m_maxLines = 0;
    float m_lineSpacing = 0;
    float m_spacingX = 0;
    bool m_markup = true;
    UITextEffect m_effect = UITextEffect::None;
    Color m_effectColor{0, 0, 0, 1};
    vec2 m_effectDistance{1};
    bool m_gradient = false;
    Color m_gradientTop{1};
    Color m_gradientBottom{0.7f, 0.7f, 0.7f, 1};
    int m_band = 0;

    // The layout and what it was made for.
    StyledText m_styled;
    TextLines m_lines;
    float m_shrink = 1;
    bool m_laidOut = false;
    std::string m_laidText;
    vec2 m_laidSize{-1};
    const UIFont* m_laidFont = nullptr;
};

} // namespace engine
