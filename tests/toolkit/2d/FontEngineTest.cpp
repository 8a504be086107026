// Bitmap fonts: reading the description, faults that refuse a font, where glyphs stand for each
// alignment, size and line count, the colour bands, spaces and unknown characters, a pool that
// runs out mid-string, and the return of a string's sprites.
#include "toolkit/fonts/FontEngine.h"

#include "Toolkit2DFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "toolkit/entities/FEntityEngine.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::vec3;

namespace {

// Checks bitmap text from its written description to the quads that end up in a mesh, with the
// test font registered by the fixture before the test body runs. A string is an anchor sprite with
// its glyphs as children, taken from one fixed pool, so alive counts come to the drawn glyphs plus
// one per string. Tests lay out text with createString, keep the anchor id it returns (-1 when the
// pool is full) and read the glyph records through glyphs(). Most expected positions follow from
// the metrics of 'A': 40 by 50 pixels, 2 to the right of the pen, advance 44.
class FontEngineTest : public test::ToolkitWorld {
protected:
    FontEngineTest() { test::addTestFont(); }

    // Null when the description is refused, so a test asserts the pointer before it goes on. A
    // test that wants the pool to run out passes a small count.
    std::unique_ptr<FontEngine> font(int sprites = 64) {
        return FontEngine::create(test::TestFont, sprites, nullptr, 8, false);
    }
    /// The glyph sprites of a string, in layout order, after a frame step.
    static std::vector<const VarnoSprite*> glyphs(FontEngine& f, int anchor) {
        // Global positions are settled by the frame step, so it has to run before a caller
        // compares them.
        f.update();
        const VarnoSprite& a = f.spriteEngine().sprite(anchor);
        std::vector<const VarnoSprite*> found;
        // The child array can be longer than the number of children in use, so childAmount ends
        // the walk, not children.size().
        for (int i = 0; i < a.childAmount; ++i)
            found.push_back(&f.spriteEngine().sprite(a.children[i]));
        return found;
    }
};

TEST_F(FontEngineTest, TheDescriptionGivesMetricsByPositionAndGlyphsByKeyInAnyOrder) {
    auto f = font();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->m_lineHeight, 58);
    EXPECT_EQ(f->baseLine(), 46);
    EXPECT_EQ(f->width(), 1024);
    EXPECT_EQ(f->height(), 1024);
    const FontEngine::CharacterSprite& a = f->character('A');
    EXPECT_EQ((std::vector<int>{a.x, a.y, a.width, a.height, a.offsetX, a.offsetY, a.xAdvance}),
              (std::vector<int>{10, 20, 40, 50, 2, 5, 44}));

    // The first line uses other key names on purpose: its four values are taken by position, as
    // line height, base, width and height. A char line is read by key instead, so 'C' may have its
    // advance before its x, a double space, a plus sign and a key the font does not use.
    ASSERT_TRUE(f->parseProperties("common a=1 b=2 c=3 d=4\n"
                                   "char id=0 x=99 width=99\n"
                                   "char id=67 xadvance=7 x=-3  width=+5 letter=\"C\"\n"
                                   "char id=65 x=1\n",
                                   "test"));
    EXPECT_EQ(f->m_lineHeight, 1);
    EXPECT_EQ(f->height(), 4);
    EXPECT_EQ(f->character(0).width, 0) << "code 0 is never loaded";
    const FontEngine::CharacterSprite& c = f->character('C');
    EXPECT_EQ((std::vector<int>{c.x, c.width, c.xAdvance}), (std::vector<int>{-3, 5, 7}));
    const FontEngine::CharacterSprite& again = f->character('A');
    EXPECT_EQ((std::vector<int>{again.x, again.y, again.width, again.xAdvance}),
              (std::vector<int>{1, 0, 0, 0}))
        << "a later line replaces the glyph whole";
}

TEST_F(FontEngineTest, ABrokenOrMissingDescriptionMakesNoFontAndSaysWhere) {
    // The third and fourth texts fail on values that are not whole numbers, the fifth on a key
    // without a value. The last two have a good common line before the fault, so one bad glyph
    // refuses the whole font rather than being skipped.
    const char* broken[] = {
        "common lineHeight=58 base=46 scaleW=1024\n",              // three values
        "common lineHeight=58  base=46 scaleW=1024 scaleH=1024\n", // a double space: an empty token
        "common lineHeight=58 base=46 scaleW=1024 scaleH=big\n",
        "common lineHeight=58 base=46 scaleW=1024 scaleH=1024\nchar id=65 x=1.5\n",
        "common lineHeight=58 base=46 scaleW=1024 scaleH=1024\nchar id=65 width\n",
    };
    for (const char* text : broken) {
        // Drops the description of the round before, and at first the fixture's good one, so that
        // create reads the text under test.
        engine::Resources::clear();
        test::addTestFont(text);
        // The count runs on across the rounds, so each round compares with its own starting value.
        const size_t errors = engine::log::count(engine::log::Level::Error);
        EXPECT_EQ(font(), nullptr) << text;
        EXPECT_GT(engine::log::count(engine::log::Level::Error), errors) << text;
    }
    EXPECT_EQ(FontEngine::create("NoSuchFont", 8, nullptr, 8, false), nullptr);
}

TEST_F(FontEngineTest, GlyphsStandByAlignmentSizeAndLineAndShowTheirBand) {
    struct Glyph {
        vec3 centre;
        T2DSpriteFrame frame;
    };
    struct Case {
        const char* what;
        const char* text;
        float size;
        FAlign x, y;
        FontColor band;
        std::vector<Glyph> expected;
    };
    // The bands hold the same glyph at the same x and size, 288 pixels further down the texture
    // each time: 20, 308, 596.
    const T2DSpriteFrame silver(10, 20, 40, 50), gold(10, 308, 40, 50), epic(10, 596, 40, 50);
    // Across, 'A' centres at 2 + 40 / 2 = 22 from the pen. Centring takes off half the advance (22
    // - 22 = 0), and ending at the anchor takes off the whole width: 22 - 88 = -66 for "AA".
    // Upwards, a last line on the bottom has its centre at 11; one line of 58 from the top gives
    // 11 - 58 = -47, centred 11 - 29 = -18. The space adds 20 to the 44 of 'A'. The euro sign's
    // bytes end their own literal because a hex escape would take the next 'A' as another digit.
    const Case cases[] = {
        {"left top", "A", 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver, {{{22, -47, 0}, silver}}},
        {"gold", "A", 1, FAlign::LEFT, FAlign::TOP, FontColor::Gold, {{{22, -47, 0}, gold}}},
        {"epic", "A", 1, FAlign::LEFT, FAlign::TOP, FontColor::Epic, {{{22, -47, 0}, epic}}},
        {"centred", "A", 1, FAlign::CENTER, FAlign::CENTER, FontColor::Silver, {{{0, -18, 0}, silver}}},
        {"centred, twice as large",
         "A",
         2,
         FAlign::CENTER,
         FAlign::CENTER,
         FontColor::Silver,
         {{{0, -36, 0}, silver}}},
        {"two lines from the bottom",
         "A\nA",
         1,
         FAlign::LEFT,
         FAlign::BOTTOM,
         FontColor::Silver,
         {{{22, 69, 0}, silver}, {{22, 11, 0}, silver}}},
        {"ending at the anchor",
         "AA",
         1,
         FAlign::RIGHT,
         FAlign::TOP,
         FontColor::Silver,
         {{{-66, -47, 0}, silver}, {{-22, -47, 0}, silver}}},
        {"a space takes its advance",
         "A A",
         1,
         FAlign::LEFT,
         FAlign::TOP,
         FontColor::Silver,
         {{{22, -47, 0}, silver}, {{22 + 64, -47, 0}, silver}}},
        {"unknown and wide characters take no room",
         "A?\xE2\x82\xAC"
         "A",
         1,
         FAlign::LEFT,
         FAlign::TOP,
         FontColor::Silver,
         {{{22, -47, 0}, silver}, {{22 + 44, -47, 0}, silver}}},
    };
    auto f = font();
    ASSERT_TRUE(f);
    for (const Case& k : cases) {
        const int anchor = f->createString(k.text, vec3{0}, k.size, k.x, k.y, k.band);
        ASSERT_GE(anchor, 0) << k.what;
        const auto found = glyphs(*f, anchor);
        ASSERT_EQ(found.size(), k.expected.size()) << k.what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i]->globalPos.x, k.expected[i].centre.x, 1e-4f) << k.what << ", glyph " << i;
            EXPECT_NEAR(found[i]->globalPos.y, k.expected[i].centre.y, 1e-4f) << k.what << ", glyph " << i;
            EXPECT_EQ(found[i]->frame, k.expected[i].frame) << k.what << ", glyph " << i;
            // Size goes into the sprite's scale while the frame keeps its texture pixels, which is
            // why the doubled case still expects the plain silver frame.
            EXPECT_EQ(found[i]->scale, k.size) << k.what;
        }
        // The glyph pointers refer to records in the pool, so the string is removed after the last
        // check on them.
        f->removeStringWithAnchor(anchor);
    }
}

TEST_F(FontEngineTest, AStringIsAHiddenGreyAnchorWhoseColourReachesEveryGlyph) {
    auto f = font();
    // Empty text is no failure: it gives a valid anchor without children, and -1 is kept for a
    // full pool.
    const int empty = f->createString("", vec3{5, 5, 0}, 1, FAlign::LEFT, FAlign::TOP);
    ASSERT_GE(empty, 0);
    EXPECT_TRUE(f->spriteEngine().sprite(empty).invisible);
    EXPECT_TRUE(glyphs(*f, empty).empty());

    const int anchor = f->createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    for (const VarnoSprite* g : glyphs(*f, anchor))
        EXPECT_EQ(g->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    f->setStringColor(anchor, {1, 0.8f, 0, 0.5f});
    for (const VarnoSprite* g : glyphs(*f, anchor)) {
        EXPECT_EQ(g->color, engine::Color(1, 0.8f, 0, 1)) << "the stored alpha stays";
        // The given alpha of 0.5 reaches the vertices, though the record still says 1. A quad has
        // four vertices, so 4 * vertDataId is its first corner.
        EXPECT_EQ(f->spriteEngine().colors()[4 * g->vertDataId], engine::Color(1, 0.8f, 0, 0.5f));
    }
}

TEST_F(FontEngineTest, APoolThatRunsOutMidStringDrawsTheGlyphsThatFit) {
    // Three slots are one anchor and two glyphs, so the last two letters of "AAAA" are dropped and
    // the string is still valid.
    auto f = font(3);
    const int anchor = f->createString("AAAA", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    ASSERT_GE(anchor, 0);
    const auto found = glyphs(*f, anchor);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1]->globalPos.x, 22 + 44);
    EXPECT_EQ(f->createString("A", vec3{0}, 1, FAlign::LEFT, FAlign::TOP), -1) << "no room for an anchor";
}

TEST_F(FontEngineTest, RemovingAStringReturnsItsSpritesAndTheNextStringTakesTheSameSlots) {
    auto f = font(16);
    const int first = f->createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    const auto ids = [&](int anchor) {
        std::vector<int> all{anchor};
        const VarnoSprite& a = f->spriteEngine().sprite(anchor);
        all.insert(all.end(), a.children.begin(), a.children.begin() + a.childAmount);
        // Sorted because the test is about which slots come back, not the order in which the free
        // stack hands them out.
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<int> used = ids(first);
    f->removeStringWithAnchor(first);
    EXPECT_EQ(f->spriteEngine().aliveSprites(), 0);
    const int second = f->createString("BA", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    EXPECT_EQ(ids(second), used);
}

TEST_F(FontEngineTest, RelayingATextOnItsAnchorReplacesTheGlyphsWhereTheAnchorNowStands) {
    auto f = font(16);
    const int anchor = f->createString("AAA", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    // Moves the anchor between the two layouts: the new glyph must stand at 100 + 22 = 122, not at
    // the 22 of the first layout.
    f->spriteEngine().setSpritePosition(anchor, {100, 0, 0}, false);
    f->createString(anchor, "A", 1, FAlign::LEFT, FAlign::TOP, FontColor::Gold);
    f->createString(-1, "A", 1, FAlign::LEFT, FAlign::TOP, FontColor::Gold); // nothing
    const auto found = glyphs(*f, anchor);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->globalPos, vec3(122, -47, 0));
    EXPECT_EQ(found[0]->frame.y, 308);
    // The anchor and its one new glyph; the three old glyphs went back to the pool.
    EXPECT_EQ(f->spriteEngine().aliveSprites(), 2);
}

TEST_F(FontEngineTest, DrawnTextBecomesOneEntityWithAMeshOfItsOwnAndTheFontStartsClean) {
    engine::registerRenderComponents(); // the layer's mesh object is cloned
    auto f = font(16);
    f->createString("A", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    f->createString("AB", vec3{0, 100, 0}, 1, FAlign::CENTER, FAlign::TOP, FontColor::Gold);
    f->update();
    // Copied out now, because clearing the font and drawing the next string rewrite the layer's
    // mesh.
    const std::vector<vec3> drawn(f->spriteEngine().mesh()->positions().begin(),
                                  f->spriteEngine().mesh()->positions().end());
    const std::vector<engine::vec2> mapped(f->spriteEngine().mesh()->uvs().begin(),
                                           f->spriteEngine().mesh()->uvs().end());

    // Room for a single entity, so that the second copy further down is refused.
    FEntityEngine entities(1, nullptr, 8);
    const int id = f->createEntityFromEngineAndClear(entities, {5, 6, 7});
    ASSERT_EQ(id, 0);
    EXPECT_EQ(f->spriteEngine().aliveSprites(), 0) << "every string is gone";
    engine::Object* copy = entities.entity(id).visualData.gameObject.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "FontEngineClone");
    // The requested place is carried by the object's transform; the vertices stay as the layer
    // drew them, as the comparison below requires.
    EXPECT_EQ(copy->transform().position(), vec3(5, 6, 7));
    auto* renderer = copy->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh());
    EXPECT_NE(renderer->mesh(), f->spriteEngine().mesh());

    // New text goes into the layer after the copy was made. If the two shared a mesh, the copy
    // would now show these letters.
    f->createString("BBBB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP);
    f->update();
    const auto positions = renderer->mesh()->positions();
    const auto uvs = renderer->mesh()->uvs();
    EXPECT_EQ(std::vector<vec3>(positions.begin(), positions.end()), drawn)
        << "the copy keeps what was drawn when it was made";
    EXPECT_EQ(std::vector<engine::vec2>(uvs.begin(), uvs.end()), mapped);
    // Two triangles a quad make six indices. Five sprites were alive, but the two hidden anchors
    // add no triangles.
    EXPECT_EQ(renderer->mesh()->indices().size(), 3u * 6) << "the three glyphs' triangles, no more";
    EXPECT_EQ(f->spriteEngine().mesh()->indices().size(), 4u * 6) << "the layer draws its live quads alone";

    EXPECT_EQ(f->createEntityFromEngineAndClear(entities, vec3{0}), -1) << "the entity engine is full";
    // One anchor and four letters. Clearing has to wait until the entity engine has accepted the
    // copy, or the text would be lost.
    EXPECT_EQ(f->spriteEngine().aliveSprites(), 5) << "a refused copy clears nothing";
}

} // namespace
