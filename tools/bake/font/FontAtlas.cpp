/*
 * Turns a recipe's characters into one atlas picture plus the metrics that go with it.
 * buildFontAtlas has paint draw each character once per colour band, then asks pack for one set of
 * positions that serves the three bands alike, and finally copies each picture to its place,
 * shifted down by BandHeight per band. Painting must come first, since packing needs the finished
 * sizes. While painting, y counts up from the baseline as in the glyph masks; in images and in the
 * atlas it counts down from the top.
 */
#include "FontAtlas.h"

#include "BakeError.h"
#include "FontFace.h"
#include "FontRecipe.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>
#include <optional>

namespace bake {

namespace {

/// Clear texels around every glyph, so that filtering never reaches a neighbour or the next
/// band, also in the half-size atlas. Even, like every position and size, so that halving is exact.
constexpr int Padding = 4;
// Tried in ascending order, so the first width that fits is the narrowest; the last one is quoted
// in the error when none does.
constexpr int AtlasWidths[] = {256, 512, 1024, 2048};

// One texel while its layers are stacked. Calls to under go from the bottom layer to the top one,
// because the colour passed in covers what is already there.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // premultiplied
    /// Lays a straight colour of coverage `cover` over this one.
    void under(const Colour& colour, float cover) {
        // Coverage scales the colour's own alpha: alpha 0.5 at coverage 0.5 lays on 0.25, and an
        // opaque texel below stays opaque, as 0.25 + 1 * 0.75 = 1.
        const float alpha = colour[3] * cover;
        r = colour[0] * alpha + r * (1 - alpha);
        g = colour[1] * alpha + g * (1 - alpha);
        b = colour[2] * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
};

// Spreads the stops evenly over 0..1 and blends the two nearest. With three stops, t = 0.75 gives
// position 1.5, so halfway between the second and the third. The list must hold at least one stop,
// which readGradient ensures.
Colour sampleGradient(const std::vector<Colour>& stops, float t) {
    if (stops.size() == 1) return stops.front();
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    // At t = 1 the position is the last index itself; capping low at the last but one keeps low +
    // 1 inside the list, and f = 1 then yields the last stop exactly.
    const size_t low = std::min(static_cast<size_t>(position), stops.size() - 2);
    const float f = position - static_cast<float>(low);
    Colour colour;
    for (int c = 0; c < 4; ++c)
        colour[c] = stops[low][c] * (1 - f) + stops[low + 1][c] * f;
    return colour;
}

/// Repeatable noise in 0..1 for the chalk grain.
float grainNoise(char32_t code, int x, int y) {
    // Hashes the character and the texel with wrapping unsigned arithmetic, so negative
    // coordinates work too. The band is not part of the hash, which gives the three copies of a
    // glyph the same grain.
    uint32_t h = static_cast<uint32_t>(code) * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

/// One glyph painted in the three bands, before packing.
struct PaintedGlyph {
    // x and y stay 0 here; buildFontAtlas fills them in on its own copy once the glyph has a
    // place.
    BakedGlyph metrics;
    std::array<Image, FontAtlas::Bands> bands;
};

// Works out the box that holds fill, outline and shadow, then composes each texel of it for the
// three bands. The metrics are shared by the bands, which differ only in the fill's gradient.
PaintedGlyph paint(const FontRecipe& recipe, const GlyphShape& shape, char32_t code, int base,
                   int capHeight) {
    PaintedGlyph painted;
    painted.metrics.code = code;
    painted.metrics.xAdvance = static_cast<int>(std::lround(shape.advance + recipe.tracking));
    // A glyph without a fill, such as the space, keeps its advance but has width 0, which pack and
    // buildFontAtlas take as nothing to place or copy.
    if (shape.fill.empty()) return painted;

    // The shadow is the outlined shape (or the fill where there is no outline) moved.
    const GlyphMask& body = shape.outline.empty() ? shape.fill : shape.outline;
    const int shadowX = recipe.shadowOffset ? (*recipe.shadowOffset)[0] : 0;
    const int shadowDown = recipe.shadowOffset ? (*recipe.shadowOffset)[1] : 0;
    // The box is the union of the layers. Since y counts up, top is a maximum and bottom a
    // minimum, and a shadow that falls downwards is subtracted from both.
    int left = std::min(shape.fill.left, body.left);
    int right = std::max(shape.fill.left + shape.fill.width, body.left + body.width);
    int top = std::max(shape.fill.top, body.top);
    int bottom = std::min(shape.fill.top - shape.fill.height, body.top - body.height);
    if (recipe.shadowOffset) {
        left = std::min(left, body.left + shadowX);
        right = std::max(right, body.left + body.width + shadowX);
        top = std::max(top, body.top - shadowDown);
        bottom = std::min(bottom, body.top - body.height - shadowDown);
    }
    // Rounds up to even: 13 becomes 14, 12 stays 12. As left and top are kept, the spare column
    // lies at the right and the spare row at the bottom.
    const int width = (right - left + 1) / 2 * 2;
    const int height = (top - bottom + 1) / 2 * 2;
    painted.metrics.width = width;
    painted.metrics.height = height;
    painted.metrics.xOffset = left;
    // Turns a height above the baseline into a distance below the line's top: with base 40 and top
    // 30 the glyph starts 10 texels down.
    painted.metrics.yOffset = base - top;

    // Texels left clear take the colour of the outermost layer, so filtering does not darken edges.
    const Colour& clearColour = recipe.shadowOffset
                                    ? recipe.shadowColour
                                    : (shape.outline.empty() ? recipe.bands[0].back() : recipe.outlineColour);
    for (int band = 0; band < FontAtlas::Bands; ++band) {
        Image& image = painted.bands[band];
        image = Image(width, height);
        for (int row = 0; row < height; ++row) {
            const int y = top - row;
            // The gradient runs from the top of the capitals (0) to the baseline (1), at texel centres.
            const float t = (static_cast<float>(capHeight) - (static_cast<float>(y) - 0.5f)) /
                            static_cast<float>(std::max(capHeight, 1));
            // Above the capitals t falls below 0 and under the baseline it exceeds 1;
            // sampleGradient clamps it, so accents take the first stop and descenders the last.
            const Colour fillColour = sampleGradient(recipe.bands[band], t);
            for (int column = 0; column < width; ++column) {
                const int x = left + column;
                Rgba texel;
                // The layers go shadow, outline, fill. The shadow is looked up by moving back
                // against its offset: the texel at (x, y) is shaded by the body texel up and to
                // the left for a positive offset.
                if (recipe.shadowOffset)
                    texel.under(recipe.shadowColour, body.at(x - shadowX, y + shadowDown));
                if (!shape.outline.empty()) texel.under(recipe.outlineColour, shape.outline.at(x, y));
                float fill = shape.fill.at(x, y);
                // Grain thins the coverage instead of darkening the colour, so the layers below
                // show through: grain 0.5 with noise 0.4 keeps 0.8 of the fill.
                if (recipe.grain > 0) fill *= 1 - recipe.grain * grainNoise(code, x, y);
                texel.under(fillColour, fill);
                uint8_t* out = image.at(column, row);
                // The image holds straight colour, so the premultiplied sum is divided by its
                // alpha; a texel with alpha 0 cannot be divided and takes clearColour.
                const float straight[3] = {texel.a > 0 ? texel.r / texel.a : clearColour[0],
                                           texel.a > 0 ? texel.g / texel.a : clearColour[1],
                                           texel.a > 0 ? texel.b / texel.a : clearColour[2]};
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<uint8_t>(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255));
                out[3] = static_cast<uint8_t>(std::lround(std::clamp(texel.a, 0.0f, 1.0f) * 255));
            }
        }
    }
    return painted;
}

/// Shelves of glyphs, tallest first, inside one band of the given width. Nothing when they do not fit.
std::optional<std::vector<std::array<int, 2>>> pack(const std::vector<PaintedGlyph>& glyphs, int width) {
    // Sorts indices rather than glyphs, so that places stays parallel to the input. The stable
    // sort keeps equal heights in recipe order and the layout repeatable.
    std::vector<size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return glyphs[a].metrics.height > glyphs[b].metrics.height; });
    std::vector<std::array<int, 2>> places(glyphs.size());
    int x = Padding, y = Padding, shelf = 0;
    for (size_t index : order) {
        const BakedGlyph& glyph = glyphs[index].metrics;
        if (glyph.width == 0) continue;
        // Starts a new shelf when the glyph and its right padding pass the edge: at x = 240 in a
        // 256 band, a width of 14 needs 258 and wraps.
        if (x + glyph.width + Padding > width) {
            x = Padding;
            y += shelf + Padding;
            shelf = 0;
        }
        // Checked again after wrapping: the glyph may be wider than an empty shelf, or the new
        // shelf may reach below the band.
        if (x + glyph.width + Padding > width || y + glyph.height + Padding > FontAtlas::BandHeight)
            return std::nullopt;
        places[index] = {x, y};
        x += glyph.width + Padding;
        shelf = std::max(shelf, glyph.height);
    }
    return places;
}

} // namespace

// Index i means the same character in glyphs, in places and in atlas.glyphs, all in recipe order.
FontAtlas buildFontAtlas(const FontRecipe& recipe, const FontFace& face) {
    FontAtlas atlas;
    atlas.base = face.ascender();
    atlas.lineHeight =
        static_cast<int>(std::lround(static_cast<float>(face.lineHeight()) * recipe.lineSpacing));
    const int capHeight = face.capHeight();

    std::vector<PaintedGlyph> glyphs;
    for (char32_t code : recipe.characters) {
        if (!face.hasGlyph(code))
            throw BakeError(recipe.file, recipe.charactersLine,
                            fmt::format("{} has no glyph for {}", face.name(), describeCode(code)));
        glyphs.push_back(paint(recipe, face.render(code, recipe.outlineWidth), code, atlas.base, capHeight));
        const BakedGlyph& glyph = glyphs.back().metrics;
        // The same limit as in pack, 288 - 2 * 4 = 280 texels, tested here so that the error can
        // name the character; no wider atlas would help it.
        if (glyph.height + 2 * Padding > FontAtlas::BandHeight)
            throw BakeError(recipe.file, recipe.charactersLine,
                            fmt::format("{} is {} texels tall; a colour band holds {}", describeCode(code),
                                        glyph.height, FontAtlas::BandHeight - 2 * Padding));
    }

    std::optional<std::vector<std::array<int, 2>>> places;
    int width = 0;
    for (int candidate : AtlasWidths) {
        places = pack(glyphs, candidate);
        width = candidate;
        if (places) break;
    }
    if (!places)
        throw BakeError(recipe.file,
                        fmt::format("the glyphs do not fit a {}x{} band; lower the size or take fewer "
                                    "characters",
                                    AtlasWidths[std::size(AtlasWidths) - 1], FontAtlas::BandHeight));

    // The bands fill 3 * 288 = 864 of the 1024 rows.
    atlas.image = Image(width, FontAtlas::Height);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        BakedGlyph glyph = glyphs[i].metrics;
        if (glyph.width > 0) {
            glyph.x = (*places)[i][0];
            glyph.y = (*places)[i][1];
            // A glyph at y = 4 is copied to rows starting at 4, 292 and 580. Only the first of
            // these is stored, as the others follow from BandHeight.
            for (int band = 0; band < FontAtlas::Bands; ++band) {
                const Image& source = glyphs[i].bands[band];
                for (int row = 0; row < glyph.height; ++row)
                    std::copy_n(source.at(0, row), glyph.width * 4,
                                atlas.image.at(glyph.x, glyph.y + band * FontAtlas::BandHeight + row));
            }
        }
        // Glyphs that draw nothing are listed too, at 0,0, because their advance is still needed.
        atlas.glyphs.push_back(glyph);
    }
    return atlas;
}

std::string FontAtlas::description(const std::string& face, int size, const std::string& page) const {
    // Single spaces only: the font engine cuts lines at every space, and reads the first four
    // values of "common" by position.
    std::string text = fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing={},{}\n", face,
                                   size, Padding, Padding);
    text += fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n", lineHeight,
                        base, image.width, image.height);
    text += fmt::format("page id=0 file=\"{}\"\n", page);
    text += fmt::format("chars count={}\n", glyphs.size());
    // The cast makes fmt write the code as a decimal number, 65 for A.
    for (const auto& glyph : glyphs)
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
            static_cast<uint32_t>(glyph.code), glyph.x, glyph.y, glyph.width, glyph.height, glyph.xOffset,
            glyph.yOffset, glyph.xAdvance);
    return text;
}

} // namespace bake
