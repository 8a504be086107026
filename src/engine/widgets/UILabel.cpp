/*
 * Turns a string and a bitmap font into textured quads, in two stages. The layout stage parses
 * markup, breaks lines and applies the overflow rule; its result is kept and redone only when
 * something it depends on has changed. The geometry stage places those lines in the rectangle and
 * colours them. Readers of the layout go through lines(), which may resize the widget, so it has
 * to run before the rectangle is read.
 */
#include "engine/widgets/UILabel.h"

#include "engine/render/Texture.h"
#include "engine/widgets/UIFont.h"

#include <algorithm>

namespace engine {
namespace {

// Shrinking tries sizes this much apart, down to the smallest share of the full size.
constexpr float ShrinkStep = 0.02f;
constexpr float SmallestShrink = 0.1f;

} // namespace

void UILabel::setFont(std::shared_ptr<UIFont> font) {
    m_font = std::move(font);
    m_laidOut = false;
    markChanged();
}

void UILabel::setText(std::string text) {
    // Setting the same text again costs no new layout.
    if (text == m_text) return;
    m_text = std::move(text);
    m_laidOut = false;
    markChanged();
}

std::string UILabel::visibleText() const {
    return m_markup ? stripMarkup(m_text) : m_text;
}

void UILabel::setFontSize(float size) {
    m_fontSize = std::max(size, 0.0f);
    m_laidOut = false;
    markChanged();
}

// Keeps the layout: alignment is applied when lines are placed, not when they are broken.
void UILabel::setAlignment(UITextAlignment alignment) {
    m_alignment = alignment;
    markChanged();
}

void UILabel::setOverflow(UIOverflow overflow) {
    m_overflow = overflow;
    m_laidOut = false;
    markChanged();
}

void UILabel::setMaxLines(int lines) {
    m_maxLines = std::max(lines, 0);
    m_laidOut = false;
    markChanged();
}

void UILabel::setSpacing(float lineSpacing, float characterSpacing) {
    m_lineSpacing = lineSpacing;
    m_spacingX = characterSpacing;
    m_laidOut = false;
    markChanged();
}

void UILabel::setMarkup(bool markup) {
    m_markup = markup;
    m_laidOut = false;
    markChanged();
}

void UILabel::setEffect(UITextEffect effect, Color color, vec2 distance) {
    m_effect = effect;
    m_effectColor = color;
    m_effectDistance = distance;
    markChanged();
}

void UILabel::setGradient(bool on, Color top, Color bottom) {
    m_gradient = on;
    m_gradientTop = top;
    m_gradientBottom = bottom;
    markChanged();
}

void UILabel::setBand(int band) {
    // The band is multiplied into a texture offset later, so it is held to 0..2.
    m_band = std::clamp(band, 0, 2);
    markChanged();
}

std::shared_ptr<Texture> UILabel::texture() const {
    return m_font ? m_font->texture() : nullptr;
}

const TextLines& UILabel::lines() {
    // A freely growing label takes its size from the text, so its size is a result and not a
    // reason to lay out again. The text and font comparisons catch changes made without the
    // setters.
    const bool sizeMatters = m_overflow != UIOverflow::ResizeFreely;
    if (!m_laidOut || m_laidText != m_text || m_laidFont != m_font.get() ||
        (sizeMatters && m_laidSize != size()))
        layOut();
    return m_lines;
}

void UILabel::layOut() {
    m_laidOut = true;
    m_laidText = m_text;
    m_laidFont = m_font.get();
    m_styled = parseMarkup(m_text, m_markup);
    m_shrink = 1;
    if (!m_font) {
        m_lines = {};
        m_laidSize = size();
        return;
    }
    const float em = m_fontSize > 0 ? m_fontSize : static_cast<float>(m_font->size());
    TextSettings settings;
    settings.font = m_font.get();
    // Scale from the font's own size to the wanted one: a font of size 32 shown at 16 gives 0.5.
    settings.scale = em / static_cast<float>(m_font->size());
    settings.spacingX = m_spacingX;
    settings.lineSpacing = m_lineSpacing;
    settings.maxLines = m_maxLines;
    settings.maxWidth = m_overflow == UIOverflow::ResizeFreely ? 0 : width();

    if (m_overflow == UIOverflow::Clamp) {
        // As many lines as the height holds (at least one).
        const float step = static_cast<float>(m_font->lineHeight()) * settings.scale + m_lineSpacing;
        // n lines have n - 1 gaps, so one spacing is added to the height before dividing. Lines of
        // 20 with spacing 4 in a height of 68 give 72 / 24 = 3. The 0.01 absorbs rounding, and the
        // lower bound on the step prevents a division by zero.
        const int fit =
            std::max(1, static_cast<int>((height() + m_lineSpacing + 0.01f) / std::max(step, 1e-3f)));
        // The label's own limit still holds when it is the smaller one.
        settings.maxLines = m_maxLines > 0 ? std::min(m_maxLines, fit) : fit;
    }
    m_lines = layoutText(m_styled, settings);

    if (m_overflow == UIOverflow::Shrink) {
        const float full = settings.scale;
        // Shrinking also goes on until no word is broken in two, while a smaller size can help.
        auto fits = [&](const TextLines& l) {
            return l.size.y <= height() + 0.01f && l.size.x <= width() + 0.01f && !l.cut && !l.splitWord;
        };
        // Tries 0.98, 0.96 and so on and stops at the first that fits, so the text stays as large
        // as the steps allow. The wrapping width stays the same, so smaller text gets more on a
        // line. If nothing fits, the smallest size tried remains.
        for (float share = 1 - ShrinkStep; !fits(m_lines) && share >= SmallestShrink; share -= ShrinkStep) {
            settings.scale = full * share;
            // Line spacing shrinks along with the glyphs; lineHeight() relies on this when it
            // takes the spacing off again through m_shrink.
            settings.lineSpacing = m_lineSpacing * share;
            m_lines = layoutText(m_styled, settings);
            m_shrink = share;
        }
    } else if (m_overflow == UIOverflow::ResizeFreely) {
        setSize(m_lines.size);
    } else if (m_overflow == UIOverflow::ResizeHeight) {
        setSize({width(), m_lines.size.y});
    }
    // Recorded after the label may have resized itself, so its own resizing does not count as a
    // change in lines().
    m_laidSize = size();
}

// Shares out the spare height by the pivot. In a rectangle from -50 to 50, a block 40 high with a
// centre pivot has its top at -50 + 60 * 0.5 + 40 = 20, and so spans -20 to 20.
float UILabel::blockTop() {
    const TextLines& laid = lines();
    return localMin().y + (height() - laid.size.y) * pivotFraction(pivot()).y + laid.size.y;
}

// The share of a line's spare width that goes to its left. Automatic follows the widget's
// horizontal pivot.
float UILabel::along() const {
    switch (m_alignment) {
    case UITextAlignment::Automatic:
        return pivotFraction(pivot()).x;
    case UITextAlignment::Left:
        return 0;
    case UITextAlignment::Center:
        return 0.5f;
    case UITextAlignment::Right:
        return 1;
    }
    return 0;
}

float UILabel::lineHeight() {
    const TextLines& laid = lines();
    if (!m_font) return 0;
    // The step between lines includes the spacing as shrunk: a step of 12 with spacing 4 at shrink
    // 0.5 leaves 10.
    return laid.lineStep > 0 ? laid.lineStep - m_lineSpacing * m_shrink : 0;
}

vec2 UILabel::endOfText() {
    const TextLines& laid = lines();
    const float top = blockTop();
    // With no lines the caret goes where an empty first line would sit.
    if (laid.lineWidths.empty()) return {localMin().x + width() * along(), top - lineHeight() * 0.5f};
    const size_t last = laid.lineWidths.size() - 1;
    const float lineX = localMin().x + (width() - laid.lineWidths[last]) * along();
    return {lineX + laid.lineWidths[last],
            top - static_cast<float>(last) * laid.lineStep - lineHeight() * 0.5f};
}

void UILabel::fillGeometry(UIGeometry& geometry) {
    const TextLines& laid = lines();
    if (!m_font || laid.glyphs.empty()) return;
    const vec2 min = localMin();
    const float blockTop = this->blockTop();
    const float along = this->along();

    const vec2 texels{static_cast<float>(m_font->scaleWidth()), static_cast<float>(m_font->scaleHeight())};
    // Bands are the same glyphs further down the atlas, so choosing one only shifts the texture
    // rows.
    const float bandOffset = static_cast<float>(m_band * UIFont::BandStepTexels);
    const float lineSpan = lineHeight();
    const Color own = color();

    // Writes the whole text once, moved by `offset`. With a `tint` it is an effect copy in that
    // colour; without one it is the text itself.
    auto emit = [&](vec2 offset, const Color* tint) {
        for (const PlacedGlyph& g : laid.glyphs) {
            const float lineX = min.x + (width() - laid.lineWidths[static_cast<size_t>(g.line)]) * along;
            const vec2 shift{lineX + offset.x, blockTop + offset.y};
            const vec2 a = g.min + shift, b = g.max + shift;
            // Texel rows count down from the top and texture coordinates up from the bottom, hence
            // the 1 - and the swap of min and max: row 64 of 256 becomes 0.75.
            const vec2 uvMin{g.texelMin.x / texels.x, 1 - (g.texelMax.y + bandOffset) / texels.y};
            const vec2 uvMax{g.texelMax.x / texels.x, 1 - (g.texelMin.y + bandOffset) / texels.y};
            // Markup colours replace the label's colour. The label's own alpha is not written into
            // the vertices here; 1 stands in its place.
            Color base = g.color >= 0 ? m_styled.colors[static_cast<size_t>(g.color)] : Color(vec3(own), 1);
            if (g.color >= 0) base.a = m_styled.colors[static_cast<size_t>(g.color)].a;
            Color top = base, bottom = base;
            if (tint) {
                // The glyph's alpha carries over, so text made translucent by markup has an
                // equally faint shadow or outline.
                top = bottom = Color(vec3(*tint), tint->a * base.a);
            } else if (m_gradient && lineSpan > 0) {
                const float tTop = clamp01((g.lineTop - g.max.y) / lineSpan);
                const float tBottom = clamp01((g.lineTop - g.min.y) / lineSpan);
                top = base * glm::mix(m_gradientTop, m_gradientBottom, tTop);
                bottom = base * glm::mix(m_gradientTop, m_gradientBottom, tBottom);
            }
            // Corners go round from bottom left by way of top left, as UIGeometry requires.
            geometry.addQuad(
                {{a.x, a.y, 0}, {uvMin.x, uvMin.y}, bottom}, {{a.x, b.y, 0}, {uvMin.x, uvMax.y}, top},
                {{b.x, b.y, 0}, {uvMax.x, uvMax.y}, top}, {{b.x, a.y, 0}, {uvMax.x, uvMin.y}, bottom});
        }
    };

    const vec2 d = m_effectDistance;
    // Effect copies are written before the text so that it lies over them. They multiply the
    // quads: per glyph, Shadow makes 2, Outline 5 and Outline8 9.
    switch (m_effect) {
    case UITextEffect::None:
        break;
    case UITextEffect::Shadow:
        // A positive y distance drops the shadow downwards, as y points up.
        emit({d.x, -d.y}, &m_effectColor);
        break;
    case UITextEffect::Outline8:
        for (const vec2 o : {vec2{0, d.y}, vec2{0, -d.y}, vec2{d.x, 0}, vec2{-d.x, 0}})
            emit(o, &m_effectColor);
        // Outline8 is the four sides above plus the four diagonals of Outline.
        [[fallthrough]];
    case UITextEffect::Outline:
        for (const vec2 o : {vec2{d.x, d.y}, vec2{-d.x, d.y}, vec2{d.x, -d.y}, vec2{-d.x, -d.y}})
            emit(o, &m_effectColor);
        break;
    }
    emit(vec2(0), nullptr);
}

void UILabel::describe(Fields& f) {
    UIWidget::describe(f);
    f.add("font", m_font).add("text", m_text).add("fontSize", m_fontSize).add("alignment", m_alignment);
    f.add("overflow", m_overflow).add("maxLines", m_maxLines).add("lineSpacing", m_lineSpacing);
    f.add("spacingX", m_spacingX).add("markup", m_markup).add("effect", m_effect);
    f.add("effectColor", m_effectColor).add("effectDistance", m_effectDistance).add("gradient", m_gradient);
    f.add("gradientTop", m_gradientTop).add("gradientBottom", m_gradientBottom).add("band", m_band);
}

} // namespace engine
