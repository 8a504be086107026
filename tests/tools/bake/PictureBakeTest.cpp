// An SVG bakes at its own size and at half size; text content is copied as it is.

#include "BakeFixture.h"

namespace {

/// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& bytes) {
    // A PNG starts with 8 signature bytes, "PNG" being the second to fourth, then the header
    // chunk's length and type. Width is therefore at byte 16 and height at 20, and 24 bytes are
    // needed. Anything else gives {0, 0}, which matches no expected size.
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    auto number = [&](size_t at) {
        // Highest byte first: 0, 0, 0, 96 gives 96. The casts keep bytes above 127 from turning
        // negative where char is signed.
        return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
               (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    };
    return {number(16), number(20)};
}

class PictureBakeTest : public BakeFixture {};

TEST_F(PictureBakeTest, AnSvgIsDrawnAtFullAndHalfSize) {
    write("Icons/Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64">
<rect x="8" y="8" width="80" height="48" rx="12" fill="#FFC533" stroke="#24243A" stroke-width="4"/>
</svg>
)");
    bakeOk();
    EXPECT_EQ(pngSize(read("resources/Icons/Star.png")), std::make_pair(96, 64));
    EXPECT_EQ(pngSize(read("resources/Icons/Star-low.png")), std::make_pair(48, 32));
}

TEST_F(PictureBakeTest, TextContentIsCopiedByteForByte) {
    // The YAML comment would be lost if the scene were parsed and written out again.
    const std::string scene = "objects:\n  - object: Main Camera # the 2D camera\n    tag: MainCamera\n";
    write("scenes/Game.scene.yaml", scene);
    write("Font/Ready.fnt", "common lineHeight=10 base=8 scaleW=64 scaleH=864\n");
    bakeOk();
    EXPECT_EQ(read("resources/scenes/Game.scene.yaml"), scene);
    EXPECT_EQ(read("resources/Font/Ready.fnt"), "common lineHeight=10 base=8 scaleW=64 scaleH=864\n");
}

} // namespace
