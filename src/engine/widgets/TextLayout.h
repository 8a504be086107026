/// Text as labels draw it: colour markup read out of the string ("[RRGGBB]" or "[RRGGBBAA]"
/// starts a colour, "[-]" goes back to the one before), and lines laid out with a bitmap font,
/// wrapped at spaces within a width (a word longer than the width breaks between letters).
/// Internal to the widgets; the pieces are kept apart so they can be checked without drawing.
#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UIFont;

struct StyledChar {
    uint32_t code = 0;
    int color = -1; // index into StyledText::colors; -1 is the label's own colour
};

struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<Color> colors;
};

/// The characters of UTF-8 `text`, with the colours its markup gives them (when `markup`).
StyledText parseMarkup(std::string_view text, bool markup = true);
/// The text as it reads on the screen: markup taken out.
std::string stripMarkup(std::string_view text);

struct TextSettings {
    const UIFont* font = nullptr;
    /// Canvas units per font texel.
    float scale = 1;
    /// Units added after every character, and between lines.
    float spacingX = 0;
    float lineSpacing = 0;
    /// Lines wrap within this width; 0 for no wrapping.
    float maxWidth = 0;
    /// At most this many lines (the rest is cut); 0 for any number.
    int maxLines = 0;
};

struct PlacedGlyph {
    /// Corners in units, y up, from the top-left corner of the text block (so y is 0 or below).
    vec2 min{0};
    vec2 max{0};
    /// The glyph's rectangle in atlas texels, from the atlas's top-left corner.
    vec2 texelMin{0};
    vec2 texelMax{0};
    int color = -1;
    int line = 0;
    /// The top of its line, in the block's units.
    float lineTop = 0;
};

struct TextLines {
    std::vector<PlacedGlyph> glyphs;
    /// Width of each line (trailing spaces left out) and its first and end character.
    std::vector<float> lineWidths;
    std::vector<std::pair<size_t, size_t>> lineRanges;
    /// Widest line by the block's height.
    vec2 size{0};
    /// Units from one line's top to the next one's.
    float lineStep = 0;
    /// Some lines were left out for `maxLines`.
    bool cut = false;
    /// A word wider than the line was broken inside itself.
    bool splitWord = false;
};

TextLines layoutText(const StyledText& text, const TextSettings& settings);

} // namespace engine
