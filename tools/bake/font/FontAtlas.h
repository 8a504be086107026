/// A baked bitmap font: the glyph set painted three times, once per colour band, into one atlas,
/// and its description in the text form of the BMFont format.
///
/// The font engine reads the description's "common" line by position (lineHeight, base,
/// scaleW, scaleH) and the "char" lines by key, and finds the Gold and Epic copies of a glyph a
/// fixed 288 and 576 texels below the Silver one. All its numbers are full-size texels; the
/// half-size atlas of "Font-low" maps the same, since texture coordinates are divided by the
/// description's scaleW and scaleH, not by the picture's size.
#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace bake {

class FontFace;
struct FontRecipe;

struct BakedGlyph {
    char32_t code = 0;
    int x = 0, y = 0;          // top left in the Silver band, y down from the top of the atlas
    int width = 0, height = 0; // 0 for a glyph that draws nothing (the space)
    int xOffset = 0;           // from the pen position to the left edge
    int yOffset = 0;           // from the top of the line down to the top edge
    int xAdvance = 0;
};

struct FontAtlas {
    /// Texels from a glyph in one band to the same glyph in the next.
    static constexpr int BandHeight = 288;
    static constexpr int Bands = 3;
    /// Height of every atlas: the smallest power of two that holds the three bands.
    static constexpr int Height = 1024;

    Image image;
    std::vector<BakedGlyph> glyphs; // in the recipe's order
    int lineHeight = 0;
    int base = 0;

    /// The description; `page` is the atlas file's name.
    std::string description(const std::string& face, int size, const std::string& page) const;
};

/// Paints and packs the recipe's glyphs. Throws BakeError (naming the recipe) when they do not fit.
FontAtlas buildFontAtlas(const FontRecipe& recipe, const FontFace& face);

} // namespace bake
