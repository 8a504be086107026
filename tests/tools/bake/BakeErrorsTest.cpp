// A fault in a source fails the bake with "file:line: reason", and the other sources still bake.

#include "BakeFixture.h"

namespace {

// Runs one parameterised test over a table of faulty sources. Each case writes its fault next to a
// good text file, bakes both in a scratch project, and expects exactly one error that begins with
// the case's message while the good file still reaches resources. A new case needs only another
// row in the table at the end.
struct Fault {
    std::string name; // of the test case
    std::string file;
    std::string text;
    std::string message; // how the bake's report must begin: file and line first
};

/// Names the case in test listings.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

const std::string Font = "font: { family: League Spartan, style: Black }\n";
// The colours are quoted because a plain YAML value cannot begin with '#'.
const std::string Bands = "bands: { silver: ['#FFFFFF'], gold: ['#FFC533'], epic: ['#E16BFF'] }\n";

// BakeFixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BakeErrorsTest : public BakeFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(BakeErrorsTest, NamesFileLineAndReason) {
    const Fault& fault = GetParam();
    write(fault.file, fault.text);
    write("Texts/Tips.txt", "Smash!\n");
    const auto summary = runBake();
    // Stops the test here when there is no error, since the next line reads errors[0].
    ASSERT_EQ(summary.errors.size(), 1u);
    // Only the beginning is compared, so a case may leave out wording that follows. A report
    // shorter than the expected text simply compares unequal.
    EXPECT_EQ(summary.errors[0].substr(0, fault.message.size()), fault.message) << summary.errors[0];
    EXPECT_TRUE(std::filesystem::exists("resources/Texts/Tips.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BakeErrorsTest,
    ::testing::Values(
        Fault{"MissingKey", "Font/Title.font.yaml", Font + "characters: \"AB\"\n" + Bands,
              "assets/Font/Title.font.yaml:1: missing key 'size'"},
        Fault{"UnknownKey", "Font/Title.font.yaml", Font + "size: 40\ncharacters: \"AB\"\nsise: 40\n" + Bands,
              "assets/Font/Title.font.yaml:4: unknown key 'sise'"},
        Fault{"CharacterBeyondTheGlyphTable", "Font/Title.font.yaml",
              Font + "size: 40\ncharacters: \"AB\\u0141\"\n" + Bands,
              "assets/Font/Title.font.yaml:3: U+0141 is not a printable code from 32 to 255"},
        Fault{"FamilyNotInstalled", "Font/Title.font.yaml",
              "font: { family: No Such Family }\nsize: 40\ncharacters: \"AB\"\n" + Bands,
              "assets/Font/Title.font.yaml:1: no installed font 'No Such Family'"},
        Fault{"NotAColour", "Font/Title.font.yaml",
              Font + "size: 40\ncharacters: \"AB\"\nbands: { silver: ['#FFFFFF'], gold: [gold], epic: "
                     "['#E16BFF'] }\n",
              "assets/Font/Title.font.yaml:4: 'gold' is not a colour"},
        Fault{"FontOutsideAFolder", "Title.font.yaml", Font + "size: 40\ncharacters: \"AB\"\n" + Bands,
              "assets/Title.font.yaml: a font recipe belongs in a folder"},
        Fault{"UnknownSoundPart", "Ingame/Hit.sound.yaml",
              "length: 0.2\nvariants: [{ pitch: 0 }]\nparts:\n  - drum: { decay: 0.1 }\n",
              "assets/Ingame/Hit.sound.yaml:4: unknown part 'drum'"},
        Fault{"NotANumber", "Ingame/Hit.sound.yaml",
              "length: 0.2\nvariants: [{ pitch: 0 }]\nparts:\n  - tone: { wave: sine, from: 200,\n"
              "            decay: fast }\n",
              "assets/Ingame/Hit.sound.yaml:5: 'fast' is not a number"},
        Fault{"YamlSyntaxInARecipe", "Ingame/Hit.sound.yaml",
              "length: 0.2\nvariants: [{ pitch: 0 }]\nparts:\n  - tone: { from: 200\n",
              "assets/Ingame/Hit.sound.yaml:5:"},
        Fault{"LoopWithVariants", "Ingame/Engine-loop.sound.yaml",
              "length: 0.2\nvariants: [{ pitch: 0 }, { pitch: 1 }]\nparts: [{ noise: { decay: 0.1 } }]\n",
              "assets/Ingame/Engine-loop.sound.yaml: a loop has one variant"},
        Fault{"AbcFault", "Menu/Jingle.abc", "X:1\nT:Jingle\nM:4/4\nL:1/8\nK:C\nCDEF GABc | cQ2 G2 |\n",
              "assets/Menu/Jingle.abc:6: Ignoring reserved character Q"},
        Fault{"YamlSyntaxInContent", "Scenes/Menu.scene.yaml",
              "objects:\n  - object: Camera\n    position: [0, 1\n", "assets/Scenes/Menu.scene.yaml:4:"},
        Fault{"SvgFault", "Icons/Coin.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n<rect\n</svg>\n",
              "assets/Icons/Coin.svg:"},
        Fault{"BinarySource", "Icons/Coin.png", "not text",
              "assets/Icons/Coin.png: no baker takes this kind of file"}));

} // namespace
