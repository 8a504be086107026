/*
 * Turns a label's string into glyph rectangles in two passes. `parseMarkup` decodes the bytes into
 * characters that each carry a colour index; `layoutText` first cuts those characters into lines,
 * then places a rectangle for each one with a visible glyph. `stripMarkup` recognises the same
 * marks through `colorMark` but keeps the raw bytes. Nothing is kept between calls, and the line
 * ranges in the result index `StyledText::chars`, not bytes of the string.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/widgets/UIFont.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

/// "[RRGGBB]" or "[RRGGBBAA]" at the start of `text`: its colour, and how long the mark is.
std::optional<Color> colorMark(std::string_view text, size_t& length) {
    // The place of the closing bracket decides the form: "[FF8000]" matches at six digits with a
    // length of 8, and its second component is 0x80, 128 / 255 or about 0.5. Six digits leave the
    // fourth component at its initial value. After a bad digit no colour comes back, and the
    // callers read the bracket as ordinary text.
    for (const size_t digits : {size_t{6}, size_t{8}}) {
        if (text.size() < digits + 2 || text[0] != '[' || text[digits + 1] != ']') continue;
        Color c{1};
        bool ok = true;
        for (size_t i = 0; i < digits / 2 && ok; ++i) {
            const auto hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
            ok = hi && lo;
            if (ok) c[static_cast<int>(i)] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
        }
        if (!ok) continue;
        length = digits + 2;
        return c;
    }
    return std::nullopt;
}

/// Decodes one UTF-8 character at `i` and moves past it; a broken sequence reads as its first byte.
uint32_t decode(std::string_view text, size_t& i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0xF8) extra = 0;
    uint32_t code = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
    // A sequence cut short by the end of the text falls back to its lead byte, which also keeps
    // the loop below inside the string.
    if (i + extra >= text.size()) extra = 0;
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) {
            extra = 0;
            code = lead;
            break;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (extra == 0) code = lead;
    // Moves on by at least one byte, so the caller's loop ends even on broken input.
    i += extra + 1;
    return code;
}

} // namespace

StyledText parseMarkup(std::string_view text, bool markup) {
    StyledText out;
    // Indices into `out.colors` of the colours still open, innermost last. In
    // "[FF0000]a[00FF00]b[-]c" the letters get 0, 1 and 0. A "[-]" with nothing open is dropped
    // without effect.
    std::vector<int> stack;
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '[') {
            if (text.substr(i, 3) == "[-]") {
                if (!stack.empty()) stack.pop_back();
                i += 3;
                continue;
            }
            size_t length = 0;
            if (const auto color = colorMark(text.substr(i), length)) {
                out.colors.push_back(*color);
                stack.push_back(static_cast<int>(out.colors.size()) - 1);
                i += length;
                continue;
            }
        }
        const uint32_t code = decode(text, i);
        out.chars.push_back({code, stack.empty() ? -1 : stack.back()});
    }
    return out;
}

std::string stripMarkup(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            size_t length = 0;
            if (text.substr(i, 3) == "[-]") {
                i += 3;
                continue;
            }
            if (colorMark(text.substr(i), length)) {
                i += length;
                continue;
            }
        }
        // Copying single bytes keeps longer characters intact, because no byte inside a multi-byte
        // UTF-8 sequence can equal '['.
        out.push_back(text[i++]);
    }
    return out;
}

TextLines layoutText(const StyledText& text, const TextSettings& settings) {
    TextLines out;
    const UIFont* font = settings.font;
    if (!font) return out;
    const float scale = settings.scale;
    const auto& chars = text.chars;
    // How far the pen moves past character `k`, kerning towards the next one included. Wrapping
    // and placing both use it, so measured and drawn widths agree. A character the font lacks
    // still adds kerning and spacing.
    auto advance = [&](size_t k) {
        const UIGlyph* g = font->glyph(chars[k].code);
        float a = g ? static_cast<float>(g->xAdvance) * scale : 0;
        if (k + 1 < chars.size())
            a += static_cast<float>(font->kerning(chars[k].code, chars[k + 1].code)) * scale;
        return a + settings.spacingX;
    };
    auto isSpace = [&](size_t k) { return chars[k].code == ' '; };
    // A little slack, so a line measured as exactly the width is not broken by rounding.
    const float limit = settings.maxWidth > 0 ? settings.maxWidth + 0.01f : 0;

    // ---- lines: [begin, end) ranges of characters, without the break that ends them ----
    std::vector<std::pair<size_t, size_t>> lines;
    size_t paragraph = 0;
    // The `<=` gives empty text one empty line, and text ending in a break an empty last line:
    // "a\n" yields [0, 1) and [2, 2).
    while (paragraph <= chars.size()) {
        size_t paragraphEnd = paragraph;
        while (paragraphEnd < chars.size() && chars[paragraphEnd].code != '\n')
            ++paragraphEnd;
        size_t lineStart = paragraph;
        float width = 0;
        size_t lastSpace = SIZE_MAX;
        // A space never causes a break itself, so spaces may run past the limit. The `k >
        // lineStart` test keeps at least one character on a line, however narrow the limit.
        for (size_t k = paragraph; k < paragraphEnd; ++k) {
            const float a = advance(k);
            if (isSpace(k)) {
                lastSpace = k;
            } else if (limit > 0 && width + a > limit && k > lineStart) {
                // With advances of 10 and a width of 50, "abc def" overflows at 'e': the line
                // becomes [0, 3), the space is skipped, and the next line starts at 'd'.
                size_t next = k;
                if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
                    lines.emplace_back(lineStart, lastSpace);
                    next = lastSpace + 1;
                } else {
                    lines.emplace_back(lineStart, k);
                    out.splitWord = true;
                }
                lineStart = next;
                lastSpace = SIZE_MAX;
                // The characters between the new start and `k` have moved down a line, so their
                // width is measured again before `k` is added.
                width = 0;
                for (size_t j = lineStart; j < k; ++j)
                    width += advance(j);
            }
            width += a;
        }
        lines.emplace_back(lineStart, paragraphEnd);
        paragraph = paragraphEnd + 1;
    }
    if (settings.maxLines > 0 && lines.size() > static_cast<size_t>(settings.maxLines)) {
        lines.resize(static_cast<size_t>(settings.maxLines));
        out.cut = true;
    }

    // ---- glyphs ----
    const float lineHeight = static_cast<float>(font->lineHeight()) * scale;
    out.lineStep = lineHeight + settings.lineSpacing;
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto [begin, end] = lines[l];
        const float top = -static_cast<float>(l) * out.lineStep;
        float pen = 0, width = 0;
        for (size_t k = begin; k < end; ++k) {
            const UIGlyph* g = font->glyph(chars[k].code);
            if (g && g->width > 0 && g->height > 0) {
                PlacedGlyph p;
                // Glyph offsets count down from the line's top while the block's y goes up, hence
                // the subtractions: at scale 1, an offset of 4 and a height of 10 span -14 to -4
                // on the first line.
                p.min = {pen + static_cast<float>(g->xOffset) * scale,
                         top - static_cast<float>(g->yOffset + g->height) * scale};
                p.max = {p.min.x + static_cast<float>(g->width) * scale,
                         top - static_cast<float>(g->yOffset) * scale};
                p.texelMin = {static_cast<float>(g->x), static_cast<float>(g->y)};
                p.texelMax = {static_cast<float>(g->x + g->width), static_cast<float>(g->y + g->height)};
                p.color = chars[k].color;
                p.line = static_cast<int>(l);
                p.lineTop = top;
                out.glyphs.push_back(p);
            }
            pen += advance(k);
            // Trailing spaces move the pen but not the width, and the spacing after the last
            // visible character is taken off.
            if (!isSpace(k)) width = pen - settings.spacingX;
        }
        out.lineWidths.push_back(std::max(width, 0.0f));
        out.lineRanges.emplace_back(begin, end);
        out.size.x = std::max(out.size.x, width);
    }
    const auto count = static_cast<float>(lines.size());
    // Spacing lies only between lines: three lines of 20 with a spacing of 5 make 70.
    out.size.y = count * lineHeight + std::max(count - 1, 0.0f) * settings.lineSpacing;
    return out;
}

} // namespace engine
