/// What a `.font.yaml` recipe asks for: which font, how big, which characters, and how the three
/// colour bands of the atlas look.
#pragma once

#include "Recipe.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct FontRecipe {
    std::filesystem::path file; // the recipe, for messages
    std::filesystem::path fontFile;
    int size = 0;              // pixels per em in the full-size atlas
    std::u32string characters; // codes 32..255, each once, in recipe order
    int charactersLine = 0;
    float outlineWidth = 0; // pixels; 0 for none
    Colour outlineColour{0, 0, 0, 1};
    std::optional<std::array<int, 2>> shadowOffset; // pixels right and down
    Colour shadowColour{0, 0, 0, 0.5f};
    float tracking = 0;    // pixels added to every advance
    float lineSpacing = 1; // factor on the font's own line height
    float grain = 0;       // 0..1: how much chalk-like grain eats into the fill
    /// Silver, Gold, Epic: colour stops from the top of the capitals down to the baseline.
    std::array<std::vector<Colour>, 3> bands;
    std::string description;    // stem of the description file
    std::string materialFile;   // stem of the material file; empty for none
    std::string materialFields; // the material's fields as YAML, "{atlas}" standing for the atlas
};

/// Reads and checks the recipe; a family is looked up among the installed fonts. `defaultStem`
/// names the description when the recipe does not.
FontRecipe readFontRecipe(const std::filesystem::path& file, const std::string& defaultStem);

/// "'A'", or "U+00E9" beyond ASCII, for messages.
std::string describeCode(char32_t code);

} // namespace bake
