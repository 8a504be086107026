/// One font file opened at one pixel size, rendering glyph masks for the font baker.
#pragma once

#include "GlyphMask.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bake {

struct GlyphShape {
    GlyphMask fill;
    GlyphMask outline; // the fill grown by the outline width; empty without an outline
    float advance = 0; // pixels the pen moves
};

class FontFace {
public:
    /// Throws std::runtime_error when the file is not a font FreeType can read.
    FontFace(const std::filesystem::path& file, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// "League Spartan Black"
    std::string name() const;
    /// Pixels from the baseline up to the top of a line; from one line's baseline to the next's.
    int ascender() const;
    int lineHeight() const;
    /// Height of a capital H in pixels (the span of the colour gradients).
    int capHeight() const;

    bool hasGlyph(char32_t code) const;
    /// The glyph's masks; `outlineWidth` in pixels (0 for none). Throws on a FreeType fault.
    GlyphShape render(char32_t code, float outlineWidth) const;

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};

} // namespace bake
