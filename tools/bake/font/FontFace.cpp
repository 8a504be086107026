/*
 * Wraps FreeType to open a font at one pixel size and render characters into coverage masks from 0
 * to 1. The constructor sets up library, face, character map, size and stroker, on which the other
 * methods rely. Measuring and rendering both load into the face's single glyph slot, so each call
 * replaces what the one before it loaded, even in const methods.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

// 64 units make a pixel, so a metric of 2336 is 36.5 pixels and rounds to 37.
constexpr float FixedOne = 64.0f; // FreeType's 26.6 fixed point

// FreeType returns 0 for success; `what` is the start of the message.
void check(FT_Error error, const char* what) {
    if (error != 0)
        throw std::runtime_error(std::string(what) + " failed (FreeType error " + std::to_string(error) +
                                 ")");
}

/// Frees an FT_Glyph when it goes out of scope.
struct GlyphHolder {
    // Passed by reference to calls that swap the glyph for a new one, so the destructor frees
    // whichever is current.
    FT_Glyph glyph = nullptr;
    ~GlyphHolder() {
        if (glyph != nullptr) FT_Done_Glyph(glyph);
    }
};

// Replaces the caller's glyph with its bitmap and frees the outline, so a glyph can no longer be
// stroked afterwards. The caller still owns the result.
GlyphMask toMask(FT_Glyph& glyph) {
    check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true), "rendering a glyph");
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    GlyphMask mask;
    mask.left = bitmapGlyph->left;
    mask.top = bitmapGlyph->top;
    mask.width = static_cast<int>(bitmap.width);
    mask.height = static_cast<int>(bitmap.rows);
    mask.cover.resize(static_cast<size_t>(mask.width) * mask.height);
    // Rows are stepped by pitch, not width, because FreeType may pad them.
    for (int row = 0; row < mask.height; ++row)
        for (int column = 0; column < mask.width; ++column)
            mask.cover[static_cast<size_t>(row) * mask.width + column] =
                bitmap.buffer[row * bitmap.pitch + column] / 255.0f;
    return mask;
}

} // namespace

// The pointers start null and are freed only when set, so a constructor that throws halfway still
// cleans up. The stroker and face go before the library they were made from.
struct FontFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~Library() {
        if (stroker != nullptr) FT_Stroker_Done(stroker);
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::filesystem::path& file, int pixelSize)
    : m_library(std::make_unique<Library>()) {
    check(FT_Init_FreeType(&m_library->library), "starting FreeType");
    if (FT_New_Face(m_library->library, file.string().c_str(), 0, &m_library->face) != 0)
        throw std::runtime_error(file.string() + " is not a font FreeType can read");
    check(FT_Select_Charmap(m_library->face, FT_ENCODING_UNICODE), "choosing the Unicode character map");
    // Width 0 means the same as the height.
    check(FT_Set_Pixel_Sizes(m_library->face, 0, static_cast<FT_UInt>(pixelSize)), "setting the size");
    check(FT_Stroker_New(m_library->library, &m_library->stroker), "making a stroker");
}

// Defined here because unique_ptr needs the complete Library to delete it.
FontFace::~FontFace() = default;

std::string FontFace::name() const {
    std::string name = m_library->face->family_name ? m_library->face->family_name : "?";
    if (m_library->face->style_name) name += std::string(" ") + m_library->face->style_name;
    return name;
}

int FontFace::ascender() const {
    return static_cast<int>(std::lround(m_library->face->size->metrics.ascender / FixedOne));
}

int FontFace::lineHeight() const {
    return static_cast<int>(std::lround(m_library->face->size->metrics.height / FixedOne));
}

// Takes the height of the H's top edge above the baseline, after hinting at the current size.
int FontFace::capHeight() const {
    const FT_Face face = m_library->face;
    check(FT_Load_Char(face, 'H', FT_LOAD_DEFAULT), "measuring the capital H");
    return static_cast<int>(std::lround(face->glyph->metrics.horiBearingY / FixedOne));
}

// Index 0 is the font's missing-glyph entry.
bool FontFace::hasGlyph(char32_t code) const {
    return FT_Get_Char_Index(m_library->face, code) != 0;
}

GlyphShape FontFace::render(char32_t code, float outlineWidth) const {
    const FT_Face face = m_library->face;
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    check(FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_BITMAP), "loading a glyph");
    GlyphShape shape;
    shape.advance = face->glyph->advance.x / FixedOne;
    if (face->glyph->outline.n_points == 0) return shape; // a space

    GlyphHolder fill;
    check(FT_Get_Glyph(face->glyph, &fill.glyph), "copying a glyph");
    if (outlineWidth > 0) {
        // Stroked on a copy, as the plain fill is still needed below.
        GlyphHolder grown;
        check(FT_Glyph_Copy(fill.glyph, &grown.glyph), "copying a glyph");
        // The radius is in 26.6 too: a width of 2.5 pixels becomes 160.
        FT_Stroker_Set(m_library->stroker, static_cast<FT_Fixed>(outlineWidth * FixedOne),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border alone, filled, is the glyph grown by the outline width.
        check(FT_Glyph_StrokeBorder(&grown.glyph, m_library->stroker, false, true), "outlining a glyph");
        shape.outline = toMask(grown.glyph);
    }
    shape.fill = toMask(fill.glyph);
    return shape;
}

} // namespace bake
