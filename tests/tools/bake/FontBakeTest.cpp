// A font recipe bakes into what the font engine reads: a text description whose "common" line
// it takes by position and whose "char" lines by key, and an atlas holding the glyph set three
// times, 288 and 576 texels below the first band.

#include "BakeFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <array>
#include <map>
#include <memory>
#include <stb/stb_image.h>

namespace {

// Bakes one small font recipe before each test, then checks the text description and the atlas
// against each other. SetUp fills both members: parse reads the .fnt file and readPng decodes the
// atlas to RGBA. The description gives rectangles in the first band only, so the tests find the
// copy in band b by adding b * BandOffset to y: a texel at y = 10 has its copies at 298 and 586.
constexpr int BandOffset = 288;

/// The description read by the font engine's rules: cut at every single space, "common" by
/// position, "char" by key with missing keys 0.
struct Description {
    float lineHeight = 0;
    int base = 0, width = 0, height = 0;
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
    };
    // Keyed by character code; a later "char" line with the same id replaces the earlier one.
    std::map<int, Glyph> glyphs;
};

// Lines are chosen by their whole first word, so a line starting with "chars" is not taken for
// "char", and lines of other kinds are skipped.
Description parse(const std::string& text) {
    Description description;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> tokens;
        size_t start = 0;
        // Two spaces in a row give an empty token between them, which would shift the positions
        // that "common" is read by.
        for (size_t space; (space = line.find(' ', start)) != std::string::npos; start = space + 1)
            tokens.push_back(line.substr(start, space - start));
        // The rest after the last space. An empty line still gives one empty token, so tokens[0]
        // exists for any line.
        tokens.push_back(line.substr(start));
        // Takes the number after '=', so "base=36" gives 36. The name before it is ignored, and
        // std::stoi throws if no number follows.
        auto value = [](const std::string& token) { return std::stoi(token.substr(token.find('=') + 1)); };
        if (tokens[0] == "common") {
            EXPECT_GE(tokens.size(), 5u);
            description.lineHeight = static_cast<float>(value(tokens[1]));
            description.base = value(tokens[2]);
            description.width = value(tokens[3]);
            description.height = value(tokens[4]);
        } else if (tokens[0] == "char") {
            // The id is taken by position, as the first token after "char"; the other values may
            // come in any order.
            const int id = value(tokens[1]);
            EXPECT_TRUE(id >= 1 && id <= 255) << line;
            Description::Glyph glyph;
            for (const auto& token : tokens) {
                const auto equals = token.find('=');
                // Skips the word "char" itself and empty tokens, which have no key.
                if (equals == std::string::npos) continue;
                const std::string key = token.substr(0, equals);
                // Points at the member the key names. Other keys, id among them, give null and are
                // passed over, and a member whose key is absent keeps its 0.
                int* field = key == "x"          ? &glyph.x
                             : key == "y"        ? &glyph.y
                             : key == "width"    ? &glyph.width
                             : key == "height"   ? &glyph.height
                             : key == "xoffset"  ? &glyph.xOffset
                             : key == "yoffset"  ? &glyph.yOffset
                             : key == "xadvance" ? &glyph.xAdvance
                                                 : nullptr;
                if (field != nullptr) *field = value(token);
            }
            description.glyphs[id] = glyph;
        }
    }
    return description;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Four bytes a texel, row after row: in a picture 256 wide, texel (3, 2) starts at byte (2 *
    // 256 + 3) * 4 = 2060. The coordinates must lie inside the picture.
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

Picture readPng(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which is what Picture::at
    // counts on; channels receives the file's own number. The pointer frees the pixels on both
    // ways out.
    std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4), stbi_image_free);
    if (!pixels) {
        ADD_FAILURE() << "cannot read " << file;
        return picture;
    }
    picture.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(picture.width) * picture.height * 4);
    return picture;
}

// Each character appears once, because a test compares the number of glyphs with this string's
// length. The string is pasted between double quotes in the recipe, so a quote or backslash here
// would need escaping.
const char* const Characters = " AB09$!";

class FontBakeTest : public BakeFixture {
protected:
    void SetUp() override {
        // Must come first: it creates the scratch project and makes it the working folder, which
        // the relative paths below depend on.
        BakeFixture::SetUp();
        // The atlas takes the recipe's name, Score.png, while "description" and "material" name
        // the other two files, properties.fnt and material.mat.yaml. In the material, "{atlas}" is
        // replaced by the atlas's resource path.
        write("Font/Score.font.yaml", std::string(R"(font: { family: League Spartan, style: Black }
size: 48
characters: ")") + Characters + R"("
outline: { width: 3, colour: "#24243A" }
shadow: { offset: [0, 2], colour: "#24243A80" }
bands:
  silver: ["#FFFFFF", "#C7CFDA"]
  gold: ["#FFF6C2", "#FFC533", "#E58A1A"]
  epic: ["#F06BD6", "#7A45E6"]
description: properties
material: { file: material, fields: { shader: transparent, mainTexture: "{atlas}" } }
)");
        bakeOk();
        description = parse(read("resources/Font/properties.fnt"));
        atlas = readPng("resources/Font/Score.png");
    }

    Description description;
    Picture atlas;
};

TEST_F(FontBakeTest, TheDescriptionGivesEveryCharacterInsideTheFirstBand) {
    EXPECT_GT(description.lineHeight, 40);
    EXPECT_GT(description.base, 30);
    EXPECT_LT(description.base, description.lineHeight);
    EXPECT_EQ(description.width, atlas.width);
    EXPECT_EQ(description.height, atlas.height);
    // Three bands of 288 need at least 864 rows.
    EXPECT_GE(description.height, 3 * BandOffset);

    // Together with the lookup of each character below, the equal count shows that the description
    // has these characters and no others.
    ASSERT_EQ(description.glyphs.size(), std::string(Characters).size());
    for (char c : std::string(Characters)) {
        // Must precede the lookup with [], which would insert an empty glyph for a missing
        // character.
        ASSERT_TRUE(description.glyphs.contains(c)) << c;
        const auto& glyph = description.glyphs[c];
        EXPECT_GT(glyph.xAdvance, 0) << c;
        if (c == ' ') {
            EXPECT_EQ(glyph.width, 0) << "a space draws nothing";
            continue;
        }
        EXPECT_GT(glyph.width, 0) << c;
        EXPECT_GE(glyph.x, 0) << c;
        EXPECT_LE(glyph.x + glyph.width, description.width) << c;
        EXPECT_GE(glyph.y, 0) << c;
        // A rectangle reaching past row 288 would run into the second band.
        EXPECT_LE(glyph.y + glyph.height, BandOffset) << c;
        // A capital stands on the baseline: its rectangle ends near the base, below the line's top.
        if (c == 'A') {
            // The outline of 3 and the shadow 2 further down can carry the rectangle about 5 below
            // the letter, which the tolerance of 6 allows.
            EXPECT_NEAR(glyph.yOffset + glyph.height, description.base, 6);
        }
    }
}

TEST_F(FontBakeTest, EachBandHoldsTheSameShapesInItsOwnColoursAndNothingElse) {
    // One flag per atlas texel, set for each texel inside a glyph's rectangle in any band. The
    // last loop needs it complete.
    std::vector<bool> covered(static_cast<size_t>(atlas.width) * atlas.height, false);
    for (const auto& [id, glyph] : description.glyphs) {
        double silverBlue = 0, goldBlue = 0, opaque = 0;
        // Band 0 is compared with itself, which proves nothing, but the pass is needed to mark its
        // texels as covered.
        for (int band = 0; band < 3; ++band) {
            for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
                for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
                    const uint8_t* first = atlas.at(x, y);
                    const uint8_t* copy = atlas.at(x, y + band * BandOffset);
                    ASSERT_EQ(copy[3], first[3])
                        << "glyph " << id << " band " << band << " at " << x << "," << y;
                    covered[static_cast<size_t>(y + band * BandOffset) * atlas.width + x] = true;
                    // Only fully opaque texels are measured, and only in the gold pass, so each
                    // one adds a silver and a gold value once.
                    if (band == 1 && first[3] == 255) {
                        // Blue less the mean of red and green: white gives 0, while #FFC533 gives
                        // 51 - (255 + 197) / 2 = -175. The lower the value, the yellower the
                        // texel.
                        silverBlue += first[2] - (first[0] + first[1]) / 2.0;
                        goldBlue += copy[2] - (copy[0] + copy[1]) / 2.0;
                        ++opaque;
                    }
                }
            }
        }
        // A glyph with no opaque texel, such as the space, has no average and would divide by
        // zero.
        if (opaque > 0) {
            EXPECT_LT(goldBlue / opaque, silverBlue / opaque - 20) << "gold is yellower, glyph " << id;
        }
    }
    // Texels outside the rectangles must be fully transparent, so a shape that spills out of its
    // rectangle is caught here.
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x)
            if (!covered[static_cast<size_t>(y) * atlas.width + x]) {
                ASSERT_EQ(atlas.at(x, y)[3], 0) << x << "," << y;
            }
}

TEST_F(FontBakeTest, TheLowFolderHasTheSameDescriptionOverAHalfSizeAtlas) {
    // The description keeps the full atlas's coordinates although the picture beside it is half as
    // large.
    EXPECT_EQ(read("resources/Font-low/properties.fnt"), read("resources/Font/properties.fnt"));
    const Picture low = readPng("resources/Font-low/Score.png");
    // Doubling the low size, rather than halving the full one, also fails when the full size is
    // odd.
    EXPECT_EQ(low.width * 2, atlas.width);
    EXPECT_EQ(low.height * 2, atlas.height);

    // "Font-low/Score" does not contain "Font/Score", so the two searches tell the folders apart.
    EXPECT_NE(read("resources/Font/material.mat.yaml").find("Font/Score"), std::string::npos);
    EXPECT_NE(read("resources/Font-low/material.mat.yaml").find("Font-low/Score"), std::string::npos);
}

} // namespace
