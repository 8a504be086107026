// Toolkit strings: number rolls and their events, the fixed size estimates, the announcement
// that removes itself, destruction with and without a string, rebuilding a tweened string, the
// presets' end states, and a string that found no sprite.
#include "toolkit/strings/T2DString.h"

#include "TextLayerFixture.h"
#include "toolkit/tween/Tweener.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::vec3;
using test::Frame;

namespace {

// Builds strings through T2DString and watches them from outside: their text directly, their look
// through the anchor sprite in the text layer's engine. Running frames advances the routines and
// tweens, and watch turns those frames into a timed record of texts. Destroying a string takes its
// sprites away at once, while its component is gone after a further frame, so tests hold a Ref to
// see it go. A string that found no free sprite carries the id -1, and such a string must not be
// given to anchorOf, which passes the id on unchecked.
class T2DStringTest : public test::TextLayer {
protected:
    T2DString* make(const char* text = "AB", vec3 at = vec3{0}) {
        return T2DString::createString(text, at, 1, FAlign::LEFT, FAlign::TOP, FontColor::Silver);
    }
    // Reads stringID anew at each call, so it still finds the right sprite when a rebuild has
    // given the string another anchor. A reference kept from before would go on showing the old
    // slot.
    const VarnoSprite& anchorOf(const T2DString& s) const { return sprites().sprite(s.stringID); }

    struct Shown {
        std::string text;
        float time;
    };
    /// Runs frames for `seconds`, noting each new text with the time it first showed.
    std::vector<Shown> watch(const T2DString& s, float seconds, std::vector<Shown> shown = {}) {
        for (float t = 0; t < seconds; t += Frame) {
            frames(1);
            // The text is read after the frame has run. A change made before the first frame would
            // thus be noted a frame late, which is why a caller can pass in a first entry of its
            // own.
            if (shown.empty() || shown.back().text != s.text) shown.push_back({s.text, engine::Time::time()});
        }
        return shown;
    }
};

TEST_F(T2DStringTest, ARollShowsEachStepATenthOfASecondApartThenRaisesItsEvent) {
    struct Case {
        const char* what;
        int64_t low, high, step;
        const char* prefix;
        std::vector<std::string> texts; // shown in turn; the first at once
    };
    // A roll starts one step in and is clamped at its far end. Up from 0 by 30 gives 30, 60, 90
    // and then 100 instead of 120; a negative step runs down from high, so 100 by -40 gives 60, 20
    // and then 10 instead of -20. When low is not below high the text stays as it was.
    const Case cases[] = {
        {"up by 30", 0, 100, 30, "$", {"$30", "$60", "$90", "$100"}},
        {"down by 40", 10, 100, -40, "", {"60", "20", "10"}},
        {"a step of 0 counts by one", 0, 5, 0, "", {"1", "2", "3", "4", "5"}},
        {"nothing to count", 50, 50, 5, "", {"AB"}},
        {"the wrong way round", 80, 50, 5, "", {"AB"}},
    };
    for (const Case& k : cases) {
        T2DString* s = make("AB");
        // The cases share one recorder and one event, so the count of one below holds only if
        // earlier events are dropped.
        recorder->heard.clear();
        const float started = engine::Time::time();
        s->rollNumber(k.low, k.high, k.step, k.prefix, false, PEvent::CoinRollEnded);
        // The first text is set inside rollNumber, so it is entered here with the time of the
        // call. The longest case takes 4 gaps and a closing wait, about 0.5 s, well inside the 1.5
        // s.
        const std::vector<Shown> shown = watch(*s, 1.5f, {{s->text, started}});
        ASSERT_EQ(shown.size(), k.texts.size()) << k.what;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, k.texts[i]) << k.what;
            if (i > 0) {
                EXPECT_NEAR(shown[i].time - shown[i - 1].time, 0.1f, Frame) << k.what;
            }
        }
        ASSERT_EQ(recorder->count(PEvent::CoinRollEnded), 1) << k.what;
        const float heardAt = recorder->timeOf(PEvent::CoinRollEnded);
        // A single text means that there was nothing to count. The event then comes before time
        // moves on, whereas a real roll holds its last text for a tenth of a second first.
        if (k.texts.size() > 1) {
            EXPECT_NEAR(heardAt - shown.back().time, 0.1f, Frame) << k.what;
        } else {
            EXPECT_EQ(heardAt, started) << k.what << ": at once";
        }
        s->destroy();
    }
}

TEST_F(T2DStringTest, ABouncingRollEndsWithAPopOfItsLastText) {
    T2DString* s = make("AB");
    s->rollNumber(0, 2, 1, "", true, PEvent::None);
    // The time limit keeps the loop from running forever if the event never comes; the assertion
    // after it then reports the failure.
    while (recorder->count(PEvent::None) == 0 && engine::Time::time() < 1)
        frames(1);
    ASSERT_EQ(recorder->count(PEvent::None), 1) << "even None is dispatched";
    EXPECT_EQ(s->text, "2");
    float largest = 0;
    // The peak lies somewhere inside these frames, so the largest scale is gathered over them
    // instead of being read at one moment.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        largest = std::max(largest, anchorOf(*s).scale);
    }
    EXPECT_NEAR(largest, 1.2f, 1e-4f);
    EXPECT_EQ(anchorOf(*s).scale, 1);
    EXPECT_EQ(anchorOf(*s).tweenAmount, 0);
}

TEST_F(T2DStringTest, SizeEstimatesUseFixedFiguresPerCharacter) {
    T2DString* s = T2DString::createString("ABAB", vec3{0}, 0.5f, FAlign::LEFT, FAlign::TOP, FontColor::Gold);
    // Four characters at scale 0.5 giving 102 correspond to 51 a character at full size, and the
    // height of 29 to 58.
    EXPECT_EQ(s->getWidth(), 102);
    EXPECT_EQ(s->getHeight(), 29);
    s->setText("");
    EXPECT_EQ(s->getWidth(), 0);
}

TEST_F(T2DStringTest, AnAnnouncementRisesIntoPlaceStaysRisesAwayAndIsGone) {
    const vec3 p{0, 200, 0};
    T2DString* s = make("AB", p);
    engine::Ref<T2DString> ref = s;
    s->startRoutine(s->tweenAnnouncementAndRemoval(p, 1.0f));
    frames(1);
    EXPECT_NEAR(anchorOf(*s).globalPos.y, 100, 1) << "starts 100 below";
    EXPECT_NEAR(anchorOf(*s).color.a, 0, 0.01f);
    // Once this has run the rise is over, and the string stands exactly on the requested position
    // at full alpha.
    watch(*s, 0.25f);
    EXPECT_EQ(anchorOf(*s).globalPos, p);
    EXPECT_EQ(anchorOf(*s).color.a, 1);
    watch(*s, 0.8f); // 1.05 s in: on its way out
    EXPECT_GT(anchorOf(*s).globalPos.y, p.y);
    // The id is saved while the component still exists; after the next frames s may no longer be
    // read, and the Ref tells that it has gone.
    const int anchor = s->stringID;
    frames(7);
    EXPECT_FALSE(ref) << "the component is gone by 1.1 s";
    EXPECT_FALSE(sprites().sprite(anchor).alive);
    EXPECT_EQ(sprites().aliveSprites(), 0);
}

TEST_F(T2DStringTest, DestroyingRemovesStringGlyphsAndComponentAlsoWhenItFoundNoSprite) {
    T2DString* shown = make("AB");
    engine::Ref<T2DString> ref = shown;
    const int anchor = shown->stringID;
    shown->destroy();
    // Both calls come before the next frame, while the component is still there to be called.
    shown->destroy(); // holds no string any more: harmless
    EXPECT_EQ(sprites().aliveSprites(), 0);
    EXPECT_FALSE(sprites().sprite(anchor).alive);
    frames(1);
    EXPECT_FALSE(ref);

    // The layer is empty at this point, so this many sprites take up its whole pool and the next
    // string finds no slot for its anchor.
    for (int i = 0; i < Sprites; ++i)
        sprites().addSprite({0, 0, 0}, T2DSpriteFrame(0, 0, 1, 1));
    T2DString* starved = make("AB");
    engine::Ref<T2DString> starvedRef = starved;
    EXPECT_EQ(starved->stringID, -1);
    starved->destroy();
    frames(1);
    EXPECT_FALSE(starvedRef) << "no text is left behind on the controller";
}

TEST_F(T2DStringTest, NewTextOnATweenedStringStandsAtItsPositionAtFullScaleAndAlphaWithoutTweens) {
    T2DString* s = make("AB", {30, 40, 0});
    s->scaleIn();
    s->fadeOut(0);
    // The path runs from (0, 0) to (90, 90) with x equal to y throughout, so it never touches (30,
    // 40). Finding the string there proves that the rebuild used its own position.
    s->tweenPosition(TweenStyle::linear, {0, 0, 0}, {90, 90, 0}, 1, 0);
    watch(*s, 0.1f);
    s->setText("BA");
    frames(1);
    const VarnoSprite& anchor = anchorOf(*s);
    EXPECT_EQ(anchor.globalPos, vec3(30, 40, 0));
    EXPECT_EQ(anchor.scale, 1);
    EXPECT_EQ(anchor.childScale, 1);
    EXPECT_EQ(anchor.color.a, 1);
    EXPECT_EQ(anchor.tweenAmount, 0);
    // The pool itself is checked as well as the anchor's list: tweens of the former sprites must
    // be given back, not merely left out of the new anchor.
    EXPECT_EQ(sprites().tweener()->aliveCount(), 0);
    EXPECT_EQ(glyphs(s->stringID).size(), 2u);
}

TEST_F(T2DStringTest, EachPresetLeavesItsStringAtItsEndScaleAndAlpha) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing; each one supplies
        // the arguments that its preset needs.
        void (*run)(T2DString&);
        float scale, alpha;
    };
    const Case cases[] = {
        {"scaleIn", [](T2DString& s) { s.scaleIn(); }, 1, 1},
        {"scaleOut", [](T2DString& s) { s.scaleOut(); }, 0, 1},
        {"tweenIn", [](T2DString& s) { s.tweenIn(); }, 1, 1},
        {"fadeIn", [](T2DString& s) { s.fadeIn(0.1f); }, 1, 1},
        {"fadeOut", [](T2DString& s) { s.fadeOut(0); }, 1, 0},
        {"rollUpBounce", [](T2DString& s) { s.rollUpBounce(0); }, 1.1f, 1},
        {"slamInScreen", [](T2DString& s) { s.slamInScreen(); }, 1, 1},
        {"slamInScreenSmall", [](T2DString& s) { s.slamInScreenSmall(); }, 1, 1},
        {"bounceOnceFast", [](T2DString& s) { s.bounceOnceFast(0.2f); }, 1, 1},
    };
    for (const Case& k : cases) {
        T2DString* s = make("AB");
        k.run(*s);
        watch(*s, 1.5f);
        EXPECT_NEAR(anchorOf(*s).scale, k.scale, 1e-5f) << k.what;
        // Scale acts on a sprite's own quad and childScale on the offsets of its glyphs. Both have
        // to end alike, or letters would keep their size but not their spacing.
        EXPECT_NEAR(anchorOf(*s).childScale, k.scale, 1e-5f) << k.what;
        EXPECT_NEAR(anchorOf(*s).color.a, k.alpha, 1e-5f) << k.what;
        EXPECT_EQ(anchorOf(*s).tweenAmount, 0) << k.what;
        s->destroy();
    }
}

TEST_F(T2DStringTest, SlamInScreenFallsFromTenTimesItsSizeAndPopsAfterwards) {
    T2DString* s = make("AB");
    s->slamInScreen();
    // The first frame shows the start of the fall: ten times the size, still invisible.
    frames(1);
    EXPECT_NEAR(anchorOf(*s).scale, 10, 1e-4f);
    EXPECT_EQ(anchorOf(*s).color.a, 0);
    watch(*s, 0.15f);
    EXPECT_NEAR(anchorOf(*s).scale, 1, 0.05f);
    EXPECT_EQ(anchorOf(*s).color.a, 1);
    // This brings the run to about 0.225 s. The margin of 0.05 leaves room for a frame that falls
    // a little beside the peak.
    watch(*s, 0.075f);
    EXPECT_NEAR(anchorOf(*s).scale, 1.2f, 0.05f) << "the pop at 0.225 s";
}

TEST_F(T2DStringTest, BounceOnceSwellsToHalfAgainItsSizeAndComesBack) {
    T2DString* s = make("AB");
    // Unlike bounceOnceFast, which is called directly, bounceOnce yields a routine that has to be
    // handed to startRoutine.
    s->startRoutine(s->bounceOnce(0.1f));
    watch(*s, 0.35f);
    EXPECT_NEAR(anchorOf(*s).scale, 1.5f, 1e-4f);
    watch(*s, 0.6f);
    EXPECT_EQ(anchorOf(*s).scale, 1);
    EXPECT_EQ(anchorOf(*s).tweenAmount, 0);
}

TEST_F(T2DStringTest, AStringThatFoundNoSpriteIgnoresPresetsColoursAndMoves) {
    std::vector<int> others;
    for (int i = 0; i < Sprites; ++i)
        others.push_back(sprites().addSprite({0, 0, 0}, T2DSpriteFrame(0, 0, 1, 1)));
    T2DString* s = make("AB", {5, 5, 0});
    ASSERT_EQ(s->stringID, -1);
    // With the pool still full, a call that wrongly made a sprite would fail unnoticed. One free
    // slot lets it show up in the count of Sprites - 1 below.
    sprites().removeSprite(others.back()); // room for one sprite, which nothing may take
    s->scaleIn();
    s->scaleOut();
    s->tweenIn();
    s->fadeIn(0);
    s->fadeOut(0);
    s->rollUpBounce(0);
    s->slamInScreen();
    s->slamInScreenSmall();
    s->bounceOnceFast(0);
    s->tweenToScreen(1);
    s->tweenOutScreen(1);
    s->slideWaitSlide(TweenStyle::linear, {1, 1, 0}, {2, 2, 0}, 1, 1);
    s->setColor({1, 0, 0, 1});
    s->setPosition({7, 7, 0});
    s->startRoutine(s->bounceOnce(0));
    frames(60);
    EXPECT_EQ(sprites().tweener()->aliveCount(), 0);
    EXPECT_EQ(sprites().aliveSprites(), Sprites - 1);
    // The last entry was removed above and is left out. The others must keep the grey and the
    // origin they were made with, which shows that the id -1 reached none of them.
    for (size_t i = 0; i + 1 < others.size(); ++i) {
        const VarnoSprite& other = sprites().sprite(others[i]);
        EXPECT_EQ(other.color, engine::Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(other.globalPos, vec3(0));
    }
    // The string keeps its position itself, so a move is remembered even without a sprite to carry
    // it.
    EXPECT_EQ(s->getPosition(), vec3(7, 7, 0));
}

} // namespace
