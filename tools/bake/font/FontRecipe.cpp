/*
 * Reads a font recipe into a FontRecipe and rejects what the atlas builder could not use, with the
 * error placed at the node concerned. readFontRecipe walks the keys, using decodeUtf8 for the
 * characters, findInstalledFont for a font given by family, and readGradient for each band. Each
 * map is closed with finish once its keys have been read, which turns leftover keys into errors.
 */
#include "FontRecipe.h"

#include "BakeError.h"
#include "Command.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace bake {

namespace {

constexpr char32_t FirstCode = 32; // below are control codes
constexpr char32_t LastCode = 255; // the font engine's glyph table holds 256 codes
constexpr int MaxPixelSize = 256;
constexpr float MaxOutline = 32;

/// Decodes UTF-8; fails on the first malformed byte.
std::u32string decodeUtf8(const std::string& text, const RecipeNode& where) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow: 110 means one, 1110 two, 11110
        // three. A stray continuation byte matches none and gives -1.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // The last byte of the sequence must lie inside the text, so the loop below can read ahead
        // without a check of its own.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size())
            where.fail("the characters are not UTF-8");
        // Strips the length bits, then each further byte adds six: C3 A9 gives 3, then 3 * 64 +
        // 0x29 = 0xE9, which is é.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) where.fail("the characters are not UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return codes;
}

/// The file of an installed family and style, through fontconfig's fc-match. fc-match always
/// answers something, so the answer must name the family and style asked for.
std::filesystem::path findInstalledFont(const std::string& family, const std::string& style,
                                        const RecipeNode& where) {
    // For example "League Spartan:style=Black".
    const std::string pattern = style.empty() ? family : family + ":style=" + style;
    const CommandResult result =
        runCommand({"fc-match", "--format", "%{file}\n%{family}\n%{style}\n", pattern});
    if (!result.succeeded()) where.fail("fc-match failed: " + result.output);
    std::istringstream lines(result.output);
    std::string file, families, styles;
    std::getline(lines, file);
    std::getline(lines, families);
    std::getline(lines, styles);
    // fontconfig may list several names for one font, separated by commas; one of them must equal
    // the wanted name exactly, case included.
    auto names = [](const std::string& list, const std::string& wanted) {
        std::istringstream items(list);
        for (std::string item; std::getline(items, item, ',');)
            if (item == wanted) return true;
        return false;
    };
    if (!names(families, family) || (!style.empty() && !names(styles, style)))
        where.fail(fmt::format("no installed font '{}' (the nearest is {} {}, {}); install its package",
                               pattern, families, styles, file));
    return file;
}

// Keeps the stops in file order, and refuses an empty list because sampleGradient needs a first
// stop.
std::vector<Colour> readGradient(const RecipeNode& node) {
    std::vector<Colour> stops;
    for (const auto& item : node.items())
        stops.push_back(item.asColour());
    if (stops.empty()) node.fail("a band needs at least one colour");
    return stops;
}

} // namespace

// Code 127 is not printable and so takes the U+ form; a line feed reads U+000A.
std::string describeCode(char32_t code) {
    if (code >= 32 && code < 127) return fmt::format("'{}'", static_cast<char>(code));
    return fmt::format("U+{:04X}", static_cast<uint32_t>(code));
}

FontRecipe readFontRecipe(const std::filesystem::path& file, const std::string& defaultStem) {
    const RecipeNode root = RecipeNode::load(file);
    FontRecipe recipe;
    recipe.file = file;

    const RecipeNode font = root.take("font");
    // A file wins over a family. If both are given, the family is never taken and font.finish
    // reports it.
    if (font.has("file")) {
        recipe.fontFile = font.take("file").asText();
        // A relative path counts from the recipe's own folder, not from the working directory.
        if (recipe.fontFile.is_relative()) recipe.fontFile = file.parent_path() / recipe.fontFile;
        if (!std::filesystem::exists(recipe.fontFile))
            font.fail(fmt::format("no font file {}", recipe.fontFile.string()));
    } else {
        recipe.fontFile = findInstalledFont(font.take("family").asText(), font.text("style", ""), font);
    }
    font.finish();

    // The cast drops a fraction: 24.7 becomes 24.
    recipe.size = static_cast<int>(root.take("size").asNumber(4, MaxPixelSize));
    const RecipeNode characters = root.take("characters");
    // Kept for buildFontAtlas, which finds missing or too tall glyphs only later.
    recipe.charactersLine = characters.line();
    for (char32_t code : decodeUtf8(characters.asText(), characters)) {
        // 127 to 159 are control codes as well, in the middle of the allowed range.
        if (code < FirstCode || code > LastCode || (code >= 127 && code < 160))
            characters.fail(fmt::format("{} is not a printable code from 32 to 255", describeCode(code)));
        // Repeats are dropped silently and the first position counts: "ABA" gives "AB".
        if (recipe.characters.find(code) == std::u32string::npos) recipe.characters.push_back(code);
    }

    if (auto outline = root.find("outline")) {
        recipe.outlineWidth = static_cast<float>(outline->take("width").asNumber(0, MaxOutline));
        recipe.outlineColour = outline->take("colour").asColour();
        outline->finish();
    }
    if (auto shadow = root.find("shadow")) {
        const auto offset = shadow->take("offset");
        const auto items = offset.items();
        if (items.size() != 2) offset.fail("the offset is [right, down] in pixels");
        // Negative values are let through and move the shadow left or up; paint sizes its box for
        // either direction.
        recipe.shadowOffset = std::array{items[0].asInteger(), items[1].asInteger()};
        recipe.shadowColour = shadow->take("colour").asColour();
        shadow->finish();
    }
    // Must follow the outline, whose width is the default: an outline of 3 without a tracking key
    // widens each advance by 3.
    recipe.tracking = static_cast<float>(root.number("tracking", recipe.outlineWidth));
    if (auto spacing = root.find("lineSpacing"))
        recipe.lineSpacing = static_cast<float>(spacing->asNumber(0.5, 3));
    if (auto grain = root.find("grain")) recipe.grain = static_cast<float>(grain->asNumber(0, 1));

    const RecipeNode bands = root.take("bands");
    // The position in the array is the band's number in the atlas, so Silver, Gold, Epic must stay
    // in this order.
    recipe.bands = {readGradient(bands.take("silver")), readGradient(bands.take("gold")),
                    readGradient(bands.take("epic"))};
    bands.finish();

    recipe.description = root.text("description", defaultStem);
    if (auto material = root.find("material")) {
        recipe.materialFile = material->take("file").asText();
        const RecipeNode fields = material->take("fields");
        if (!fields.isMap()) fields.fail("the material's fields are a map");
        // Kept as text with "{atlas}" still in it, since the bake fills in a different path for
        // each folder.
        recipe.materialFields = fields.asYaml();
        material->finish();
    }
    // Has to come after the last key is read, or a valid key would be reported as unknown.
    root.finish();
    return recipe;
}

} // namespace bake
