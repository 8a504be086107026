// Labels: lines wrap at spaces within the width (long words between letters, breaks where the
// text has them), colour markup colours exactly the characters it spans, text too big for its box
// shrinks or is cut, and titles get their gradient, outline and band.
#include "WidgetFixture.h"
#include "engine/widgets/TextLayout.h"

using namespace widgets_test;

namespace {

// Each test puts labels on one canvas, sets them up through their setters, then reads back
// lines(), geometry() or the shrink figures and checks them against sums done by hand. The sums
// rest on the fixture font: 12 units a character and 24 a line, so a change to that font shifts
// nearly every expected number here. linesOf and glyphColors turn the raw layout into text and
// colours that can be compared directly. The last test leaves labels aside and checks how font
// descriptions are parsed.
class LabelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = &canvas();
    }

    // The mode goes in before the size, so the label already knows how to treat its box when the
    // size arrives. Each call adds a new label under the same canvas object.
    UILabel& boxed(const std::string& text, vec2 size, UIOverflow overflow) {
        auto& l = label(ui->object(), text);
        l.setOverflow(overflow);
        l.setSize(size);
        return l;
    }

    /// The lines as they read.
    static std::vector<std::string> linesOf(UILabel& l) {
        // Line ranges count characters after markup is taken out, so the text has to be parsed
        // again before they can index it. They are half open and skip the space a line broke at:
        // "ONE TWO THREE" in 60 gives 0..3, 4..7 and 8..13.
        const StyledText styled = parseMarkup(l.text());
        std::vector<std::string> out;
        for (const auto& [begin, end] : l.lines().lineRanges) {
            std::string line;
            // Codes are narrowed to char, which is enough for the ASCII text used here.
            for (size_t k = begin; k < end; ++k)
                line.push_back(static_cast<char>(styled.chars[k].code));
            out.push_back(line);
        }
        return out;
    }

    /// The colour of each glyph's first corner, in drawing order.
    static std::vector<vec3> glyphColors(UILabel& l) {
        std::vector<vec3> out;
        const auto& v = l.geometry().vertices;
        // A glyph is a quad of four vertices, hence the step of 4. Outline copies are quads too
        // and would be listed as glyphs, so this suits labels without an effect. Alpha is dropped.
        for (size_t i = 0; i < v.size(); i += 4)
            out.push_back(vec3(v[i].color));
        return out;
    }

    UIRoot* ui = nullptr;
};

TEST_F(LabelTest, LinesWrapAtSpacesWithinTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Each character advances 12 units: five fit in 60.
    const Case cases[] = {
        {"ONE TWO THREE", 60, {"ONE", "TWO", "THREE"}}, {"ONE TWO THREE", 96, {"ONE TWO", "THREE"}},
        {"ABCDEFGHIJKL", 60, {"ABCDE", "FGHIJ", "KL"}}, {"A BCDEFGHIJ", 60, {"A", "BCDEF", "GHIJ"}},
        {"UP\nDOWN UNDER", 200, {"UP", "DOWN UNDER"}},  {"NO WRAP HERE AT ALL", 0, {"NO WRAP HERE AT ALL"}},
    };
    for (const Case& c : cases) {
        auto& l =
            boxed(c.text, {c.width, 24}, c.width > 0 ? UIOverflow::ResizeHeight : UIOverflow::ResizeFreely);
        EXPECT_EQ(linesOf(l), c.lines) << c.text << " in " << c.width;
        // Three lines make 72, whatever height the box was given.
        EXPECT_EQ(l.height(), FontLine * static_cast<float>(c.lines.size())) << "grows to its lines";
        for (const float w : l.lines().lineWidths)
            EXPECT_LE(w, c.width > 0 ? c.width : 1e9f) << c.text;
    }
}

TEST_F(LabelTest, MarkupColoursTheCharactersItSpans) {
    const vec3 white{1}, grey{0x80 / 255.0f}, red{1, 0, 0}, green{0, 1, 0};
    struct Case {
        std::string text;
        std::string reads;
        std::vector<vec3> colors;
    };
    // Marks nest: in the second case the first [-] goes back to red and the next to the label's
    // white. Three hex digits make no mark, so [ABC] stays as text. Eight digits carry alpha,
    // which this comparison cannot see and the check after the loop covers.
    const Case cases[] = {
        {"CH[808080]ALK[-]", "CHALK", {white, white, grey, grey, grey}},
        {"[FF0000]R[00FF00]G[-]R[-]W", "RGRW", {red, green, red, white}},
        {"A[-]B", "AB", {white, white}},
        {"[ABC]", "[ABC]", {white, white, white, white, white}},
        {"[FF000080]H", "H", {red}},
    };
    for (const Case& c : cases) {
        auto& l = label(ui->object(), c.text);
        EXPECT_EQ(l.visibleText(), c.reads) << c.text;
        EXPECT_EQ(glyphColors(l), c.colors) << c.text;
    }
    auto& half = label(ui->object(), "[FF000080]H");
    EXPECT_NEAR(half.geometry().vertices[0].color.a, 0x80 / 255.0f, 1e-4f) << "the mark's alpha";

    auto& tinted = label(ui->object(), "A[808080]B[-]");
    // Were the two colours multiplied, B would come out near (0.5, 0.5, 0) instead of grey.
    tinted.setColor({1, 1, 0, 1});
    EXPECT_EQ(glyphColors(tinted), (std::vector<vec3>{{1, 1, 0}, grey}))
        << "marks replace the label's colour";
}

TEST_F(LabelTest, TextTooBigForItsBoxShrinksOrIsCut) {
    auto& shrunk = boxed("WWWWWWWWWW", {60, 24}, UIOverflow::Shrink); // 120 units of text in 60
    EXPECT_LE(shrunk.printedSize().x, 60.01f);
    // The width check caps the scale at about 0.5 and this one keeps it above 0.479, so together
    // they pin it from both sides.
    EXPECT_NEAR(shrunk.shrinkScale(), 0.5f, 0.021f) << "no smaller than it must";
    EXPECT_EQ(linesOf(shrunk).size(), 1u) << "at half size it fits on one line";

    // At full size two lines of five letters would fill this box exactly, so only the rule about
    // whole words can make it shrink.
    auto& word = boxed("WWWWWWWWWW", {60, 48}, UIOverflow::Shrink); // room for it broken in two
    EXPECT_EQ(linesOf(word).size(), 1u) << "a word too long for the line shrinks rather than breaks";
    EXPECT_NEAR(word.shrinkScale(), 0.5f, 0.021f);

    // At full size this needs four lines, 96 high. Smaller text lowers the lines and also fits
    // more words on each, so the test asks only that both sides fit and that some shrinking took
    // place.
    auto& wrapped = boxed("ONE TWO THREE FOUR", {60, 48}, UIOverflow::Shrink);
    EXPECT_LE(wrapped.printedSize().y, 48.01f);
    EXPECT_LE(wrapped.printedSize().x, 60.01f);
    EXPECT_LT(wrapped.shrinkScale(), 1);

    auto& fits = boxed("OK", {60, 24}, UIOverflow::Shrink);
    EXPECT_EQ(fits.shrinkScale(), 1);

    // The third line would need 72, so it is dropped whole and the spare 2 units stay empty.
    auto& clamped = boxed("ONE TWO THREE", {60, 50}, UIOverflow::Clamp);
    EXPECT_EQ(linesOf(clamped), (std::vector<std::string>{"ONE", "TWO"})) << "two lines of 24 fit in 50";
    EXPECT_EQ(clamped.height(), 50) << "a clamped label keeps its size";

    // The height of 500 has room for all three lines, which leaves the line cap as the only thing
    // that can cut them.
    auto& capped = boxed("ONE TWO THREE", {60, 500}, UIOverflow::ResizeHeight);
    capped.setMaxLines(1);
    EXPECT_EQ(linesOf(capped), (std::vector<std::string>{"ONE"}));
}

TEST_F(LabelTest, TitlesTakeGradientEffectAndBand) {
    auto& plain = label(ui->object(), "A");
    // Copied by value as the baseline for the band check at the end of the test.
    const UIVertex bottomLeft = plain.geometry().vertices[0];

    auto& title = label(ui->object(), "A");
    title.setGradient(true, {1, 0, 0, 1}, {0, 0, 1, 1});
    const auto& v = title.geometry().vertices;
    ASSERT_EQ(v.size(), 4u);
    // The glyph hangs 4 below the line's top and is 16 high, in a line of 24.
    const float top = static_cast<float>(GlyphDrop) / FontLine,
                bottom = static_cast<float>(GlyphDrop + GlyphHeight) / FontLine;
    // The gradient runs over the whole line, not the glyph: the top corner lies at 4/24, giving
    // red 0.833 and blue 0.167, and the bottom corner at 20/24, giving the reverse. Vertex 1 is a
    // top corner and vertex 0 a bottom one.
    EXPECT_NEAR(v[1].color.r, 1 - top, 1e-4f);
    EXPECT_NEAR(v[1].color.b, top, 1e-4f);
    EXPECT_NEAR(v[0].color.r, 1 - bottom, 1e-4f);
    EXPECT_NEAR(v[0].color.b, bottom, 1e-4f);

    auto& outlined = label(ui->object(), "AB");
    outlined.setEffect(UITextEffect::Outline, {0, 0, 0, 1}, vec2(2));
    const auto& o = outlined.geometry().vertices;
    // Two glyphs of five quads each make 40 vertices. The last eight are the glyphs themselves, A
    // first, so the position check below compares A's first copy with A.
    ASSERT_EQ(o.size(), 4u * 2 * 5) << "four outline copies under each glyph";
    EXPECT_EQ(vec3(o[0].color), vec3(0)) << "outlines come first, in their colour";
    EXPECT_EQ(vec3(o.back().color), vec3(1));
    EXPECT_EQ(o[0].position - o[o.size() - 8].position, vec3(2, 2, 0)) << "the first copy, up and right";

    auto& gold = label(ui->object(), "A");
    gold.setBand(1);
    // A higher band lowers the v coordinate, so the plain label's value is the larger one.
    EXPECT_NEAR(bottomLeft.uv.y - gold.geometry().vertices[0].uv.y, UIFont::BandStepTexels / 256.0f, 1e-5f);
}

TEST_F(LabelTest, FontDescriptionsReadAsWritten) {
    const auto f = font();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), FontSize);
    EXPECT_EQ(f->lineHeight(), FontLine);
    EXPECT_NE(f->texture(), nullptr) << "the atlas page is loaded beside it";
    const UIGlyph* b = f->glyph('B');
    ASSERT_NE(b, nullptr);
    // Glyphs sit 16 to a row in cells 16 wide and 20 high, starting from the space. B is 34 places
    // on: column 2, row 2, so x is 32 and y is 40. The integer division must come before the
    // multiplication.
    EXPECT_EQ(b->x, ('B' - 32) % 16 * 16);
    EXPECT_EQ(b->y, ('B' - 32) / 16 * 20);
    // A character the font lacks gives null, not a substitute glyph.
    EXPECT_EQ(f->glyph(0x263A), nullptr);

    std::string problem;
    EXPECT_EQ(UIFont::parse("info size=10\nchar id=65 x=oops\n", problem), nullptr);
    EXPECT_NE(problem.find("line 2"), std::string::npos) << problem;
    EXPECT_EQ(UIFont::parse("info size=10\n", problem), nullptr) << "no common line";
}

} // namespace
