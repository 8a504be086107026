// The 2D facade: a line height for one layout, safe destruction and safe strings through
// references, the template library, the text layer's depth, and the atlas frame table.
#include "TextLayerFixture.h"
#include "engine/base/Log.h"
#include "engine/resources/ResourceTypes.h"
#include "toolkit/facade2d/T2DSpriteFrames.h"

#include <filesystem>
#include <fstream>

using engine::vec3;

namespace {

// Exercises the static T2D facade on top of the text layer: making and replacing strings, swapping
// the font engine, and looking up templates and atlas frames. The facade holds one font engine at
// a time, and the fixture's sprites and font go through whichever is current, so after a swap they
// mean the new one. Strings outlive the engine they were made in, which is why some tests call
// them after it has been replaced.
class T2DTest : public test::TextLayer {
protected:
    /// How far the second line of a two-line string stands below the first.
    float lineGap(const T2DString& s) {
        // Glyph positions are worked out in the frame step, so one frame has to pass before they
        // are read.
        frames(1);
        const auto found = glyphs(s.stringID);
        EXPECT_EQ(found.size(), 2u);
        // EXPECT does not stop the test, so the count is checked again before indexing. The line
        // break takes no sprite, and y grows upwards, so a second line below the first gives a
        // positive gap.
        return found.size() == 2 ? found[0]->globalPos.y - found[1]->globalPos.y : 0;
    }
};

TEST_F(T2DTest, ALineHeightGivenAtCreationSpacesThatLayoutOnly) {
    T2DString* s = T2D::createString("A\nA", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver, 70);
    EXPECT_FLOAT_EQ(lineGap(*s), 70);
    // The 70 must not be written into the font, which other strings share.
    EXPECT_EQ(font().m_lineHeight, 58);
    s->setText("A\nA");
    EXPECT_FLOAT_EQ(lineGap(*s), 58) << "a rebuild uses the font's own line height";
    EXPECT_EQ(font().m_lineHeight, 58);
}

TEST_F(T2DTest, OnlyLineHeightsAboveMinusOneOverrideTheFonts) {
    struct Case {
        float given, gap;
    };
    // The limit itself, -1, still means the font's own 58. Anything above it is taken literally,
    // so -0.5 even puts the second line half a unit above the first.
    for (const Case& k : {Case{-1, 58}, Case{-1.5f, 58}, Case{-0.5f, -0.5f}, Case{1, 1}}) {
        T2DString* s =
            T2D::createString("A\nA", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver, k.given);
        EXPECT_FLOAT_EQ(lineGap(*s), k.gap) << "line height " << k.given;
        EXPECT_EQ(font().m_lineHeight, 58);
        s->destroy();
    }
}

TEST_F(T2DTest, SafeDestroyDestroysWhatTheReferenceHoldsAndEmptiesIt) {
    engine::Ref<T2DString> ref;
    T2D::safeDestroy(ref); // empty: nothing
    ref = T2D::createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    // A second reference is needed because safeDestroy empties the one it is given; this one shows
    // that the component itself goes with the next frame.
    engine::Ref<T2DString> watcher = ref;
    T2D::safeDestroy(ref);
    EXPECT_FALSE(ref);
    EXPECT_EQ(sprites().aliveSprites(), 0);
    T2D::safeDestroy(ref);
    frames(1);
    EXPECT_FALSE(watcher);
}

TEST_F(T2DTest, SafeStringRenewsALiveStringAndMakesOneWhereThereIsNone) {
    engine::Ref<T2DString> ref;
    T2D::safeString(ref, "A", vec3{10, 0, 0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Gold);
    ASSERT_TRUE(ref);
    T2DString* first = ref.get();
    // A live string gets new text in place: same component, same position. The 99 is ignored here
    // and would count only if a string had to be made.
    T2D::safeString(ref, "AB", vec3{99, 0, 0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Gold);
    EXPECT_EQ(ref.get(), first);
    EXPECT_EQ(first->text, "AB");
    EXPECT_EQ(first->position, vec3(10, 0, 0));
}

TEST_F(T2DTest, TheTextLayerStandsBehindWhereItsSpriteEngineWasPlaced) {
    EXPECT_EQ(sprites().gameObject()->transform().position(), vec3(0, 0, T2D::TextLayerDepth));
    EXPECT_EQ(sprites().gameObject()->name(), "FSpriteEngine");
    // The layer is the number that the fixture passes to setFontEngine.
    EXPECT_EQ(sprites().gameObject()->layer(), 8);
}

TEST_F(T2DTest, WithoutAFontTheFacadeMakesNoEngineAndStringsHoldNothing) {
    // A failed lookup also drops the engine set up by the fixture. From here on font() and
    // sprites() would dereference null, so the test keeps to the string itself.
    T2D::setFontEngine("NoSuchFont", 16, nullptr, 8);
    EXPECT_EQ(T2D::fontEngine(), nullptr);
    T2DString* s = T2D::createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stringID, -1);
    s->scaleIn();
    frames(2);
}

TEST_F(T2DTest, AStringOfAReplacedFontEngineLeavesTheNewEngineAlone) {
    T2DString* old = T2D::createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    T2D::setFontEngine(test::TestFont, Sprites, nullptr, 8); // as a reload of the game scene does
    T2DString* fresh = T2D::createString("AB", vec3{0}, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    // Equal ids are the point of the setup: had the old string used its id on the current engine,
    // it would have tweened, coloured and removed the fresh one.
    ASSERT_EQ(fresh->stringID, old->stringID) << "the same slots in the new engine";
    old->scaleIn();
    old->setColor({1, 0, 0, 1});
    old->destroy();
    frames(2);
    // The anchor and two glyphs of the fresh string.
    EXPECT_EQ(sprites().aliveSprites(), 3);
    EXPECT_EQ(sprites().sprite(fresh->stringID).tweenAmount, 0);
    EXPECT_EQ(sprites().sprite(fresh->stringID).color, engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(T2DTest, TheTemplateLibraryInstantiatesByNameAndWarnsOfUnknownNames) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kraakel-t2d-library";
    // Clears what a run that stopped at an assertion may have left behind, since the cleanup at
    // the end is then skipped.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "T2D" / "Badges");
    std::ofstream(root / "T2D" / "Star.yaml") << "position: [4, 5, 6]\n";
    std::ofstream(root / "T2D" / "Badges" / "Ribbon.yaml") << "position: [0, 0, 0]\n";
    engine::registerResourceTypes();
    engine::Resources::setRoot(root);
    T2D::setResources("T2D");
    // Templates in subfolders count too, and are found by file name without folder or extension:
    // Badges/Ribbon.yaml is asked for as Ribbon.
    EXPECT_EQ(T2D::prefabs().size(), 2u);

    engine::Object* star = T2D::instantiate("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name(), "Star");
    EXPECT_EQ(star->transform().position(), vec3(4, 5, 6));
    // A position given here replaces the one in the template, where Star above kept its own.
    engine::Object* ribbon = T2D::instantiate("Ribbon", vec3{1, 2, 3});
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->transform().position(), vec3(1, 2, 3));

    // The counter may already hold earlier warnings, so the difference is compared, not the total.
    const size_t warnings = engine::log::count(engine::log::Level::Warning);
    EXPECT_EQ(T2D::instantiate("Comet"), nullptr);
    EXPECT_EQ(engine::log::count(engine::log::Level::Warning), warnings + 1);
    std::filesystem::remove_all(root);
}

TEST_F(T2DTest, TheAtlasTableHoldsItsRectanglesAndNothingElsewhere) {
    T2DSpriteFrames::setFrames(); // the controller has set them already; again changes nothing
    EXPECT_EQ(T2DSpriteFrames::getFrame(54), T2DSpriteFrame(618, 697, 129, 128));
    EXPECT_EQ(T2DSpriteFrames::getFrame(T2DSpriteFrames::GPGSButton), T2DSpriteFrame(1890, 1024, 80, 70));
    // A named frame without a rectangle reads as an empty one, just like an index outside the
    // table, whose last slot is 99.
    EXPECT_EQ(T2DSpriteFrames::getFrame(T2DSpriteFrames::VisitYoutube), T2DSpriteFrame{});
    EXPECT_EQ(T2DSpriteFrames::getFrame(-1), T2DSpriteFrame{});
    EXPECT_EQ(T2DSpriteFrames::getFrame(100), T2DSpriteFrame{});
    T2DSpriteFrames::setFrame(100, T2DSpriteFrame(1, 1, 1, 1)); // refused
    T2DSpriteFrames::setFrame(99, T2DSpriteFrame(1, 2, 3, 4, true, false));
    EXPECT_EQ(T2DSpriteFrames::getFrame(99), T2DSpriteFrame(1, 2, 3, 4, true, false));
}

} // namespace
