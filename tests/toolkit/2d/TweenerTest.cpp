// The tween pool: slots and their reuse, passes and delays, the step order, the easing styles'
// ends, middles and overshoots, repeats and mirrors, and tweens that take no time.
#include "toolkit/tween/Tweener.h"

#include "Toolkit2DFixture.h"

#include <algorithm>
#include <vector>

using engine::vec3;
using test::Frame;

namespace {

// Each test makes its own Tweener as a local and hands it to these helpers, so no pool state
// passes from one test to the next. Nothing but step() updates a tweener: running frames alone
// moves the clock but no tween.
class TweenerTest : public test::ToolkitWorld {
protected:
    /// One frame of the world, then one step of the tweener on that frame's time.
    void step(Tweener& tweener, int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The world goes first so that update() reads the time of the frame just run. The
            // other way round, the first update would work with the clock as it stood before any
            // frame.
            frames(1);
            tweener.update();
        }
    }
    /// Steps until the tween ends (at most `limit` steps); the values it showed, in order.
    std::vector<vec3> run(Tweener& tweener, int id, int limit = 1000) {
        // One value is kept per step, so index n holds what step n + 1 showed. The first step
        // shows a pass with no time elapsed, which makes index n the value after n frames of
        // motion when there is no delay.
        std::vector<vec3> values;
        // The limit ends the loop for a tween that repeats forever. A caller that expects an end
        // checks the number of values, which would otherwise stop at the limit unnoticed.
        while (tweener.isAlive(id) && limit-- > 0) {
            step(tweener);
            // The value is read after the step that may just have ended the tween, so this counts
            // on a freed slot still giving its last value. That reading is what puts the end value
            // at the back of the list.
            values.push_back(tweener.getTweenValue(id));
        }
        return values;
    }
};

TEST_F(TweenerTest, AFullPoolAnswersMinusOneAndTheLowestFreedSlotIsHandedOutNext) {
    Tweener tweener(3);
    // The arguments are style, start, end, duration and delay, the last two in seconds. The id
    // that comes back is the slot number, counted from 0.
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 4 * Frame, 0), 0);
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 1, 0), 1);
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 1, 0), 2);
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 1, 0), -1);
    EXPECT_EQ(tweener.aliveCount(), 3);
    // A tween of four frames shows 0, 1, 2, 3 and 4 elapsed frames, so its fifth step completes
    // it. The other two last 64 frames and keep their slots.
    step(tweener, 5); // the short one completes
    EXPECT_FALSE(tweener.isAlive(0));
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 1, 0), 0);
    tweener.removeTween(2);
    // The second removal must not disturb the pool's count or order of free slots; the next tween
    // still gets slot 2.
    tweener.removeTween(2); // a free slot: nothing
    EXPECT_EQ(tweener.addTween(TweenStyle::linear, 0, 1, 1, 0), 2);
}

TEST_F(TweenerTest, APassShowsItsStartFirstAndItsEndInTheStepThatFindsTheDurationElapsed) {
    Tweener tweener(1);
    const int id = tweener.addTween(TweenStyle::linear, vec3{1, 2, 3}, vec3{5, 6, 7}, 16 * Frame, 0);
    const std::vector<vec3> values = run(tweener, id);
    ASSERT_EQ(values.size(), 17u) << "16 frames of motion, then the step that completes it";
    EXPECT_EQ(values.front(), vec3(1, 2, 3));
    // Eight of 16 frames is half way, and each component travels 4, so (1, 2, 3) has gained 2 in
    // each.
    EXPECT_EQ(values[8], vec3(3, 4, 5));
    EXPECT_EQ(values.back(), vec3(5, 6, 7));
    // Only x is compared, and equal neighbours would pass too: the check is that the motion never
    // turns back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end(), [](vec3 a, vec3 b) { return a.x < b.x; }));
}

TEST_F(TweenerTest, ADelayHoldsTheStartAndTheFirstStepAfterItShowsTheStartAgain) {
    Tweener tweener(1);
    const int id = tweener.addTween(TweenStyle::linear, 2, 4, 16 * Frame, 32 * Frame);
    for (int i = 0; i < 32; ++i) {
        step(tweener);
        ASSERT_EQ(tweener.getTweenValue(id).x, 2) << "during the delay, step " << i;
    }
    step(tweener);
    EXPECT_EQ(tweener.getTweenValue(id).x, 2) << "the first step after the delay is at its start";
    // Step 34 is the first with a frame of motion behind it: 2 + 2 · 1/16 = 2.125.
    step(tweener);
    EXPECT_GT(tweener.getTweenValue(id).x, 2);
}

TEST_F(TweenerTest, EveryTweenAliveWhenAStepBeginsIsSteppedOnceEvenWhenAnEarlierOneEndsInIt) {
    Tweener tweener(3);
    const int a = tweener.addTween(TweenStyle::linear, 0, 1, Frame, 0);
    const int b = tweener.addTween(TweenStyle::linear, 0, 1, 1, 0);
    const int c = tweener.addTween(TweenStyle::linear, 0, 1, 1, 0);
    step(tweener, 2); // A completes in the second step
    EXPECT_FALSE(tweener.isAlive(a));
    // The first step shows 0 and the second one frame of a 64-frame pass from 0 to 1, so the value
    // equals Frame itself. A tween skipped while A left the list would still show 0.
    EXPECT_EQ(tweener.getTweenValue(b).x, Frame);
    EXPECT_EQ(tweener.getTweenValue(c).x, Frame) << "C moved up in the list and was still stepped";
    // Removing A keeps the remaining ids in the order they were added.
    EXPECT_EQ(std::vector<int>(tweener.aliveList().begin(), tweener.aliveList().end()),
              (std::vector<int>{b, c}));
}

TEST_F(TweenerTest, ADurationOfZeroOrLessCompletesAtOnceWithTheEndValue) {
    struct Case {
        float duration;
        float delay;
        int stepsToEnd;
    };
    // Without a delay the first step already completes the tween. With a delay of four frames,
    // four steps hold the start and the fifth jumps to the end.
    for (const Case& k : {Case{0, 0, 1}, Case{-1, 0, 1}, Case{0, 4 * Frame, 5}}) {
        Tweener tweener(1);
        const int id =
            tweener.addTween(TweenStyle::in_out_cubic, vec3{1, 1, 1}, vec3{3, -2, 8}, k.duration, k.delay);
        const std::vector<vec3> values = run(tweener, id);
        ASSERT_EQ(static_cast<int>(values.size()), k.stepsToEnd) << "duration " << k.duration;
        // Start and end differ in each component, so a value left at the start is noticed. A NaN
        // from dividing by the zero duration would fail as well, since NaN equals nothing.
        EXPECT_EQ(values.back(), vec3(3, -2, 8)) << "duration " << k.duration;
        if (values.size() > 1) {
            EXPECT_EQ(values.front(), vec3(1, 1, 1)) << "the delay still holds the start";
        }
    }
}

TEST_F(TweenerTest, EachStyleStartsAtItsStartPassesItsMiddlePointAndEndsAtItsEnd) {
    struct Case {
        TweenStyle style;
        float middle; // the value half way from 0 to 1
    };
    // The quadratic middles are 0.5² = 0.25 and 1 - 0.5² = 0.75. The two one-sided back styles are
    // each other's curve turned round, so their middles add up to 1; the in-out styles cross 0.5
    // by symmetry.
    const Case cases[] = {
        {TweenStyle::linear, 0.5f},
        {TweenStyle::in_quad, 0.25f},
        {TweenStyle::out_quad, 0.75f},
        {TweenStyle::in_out_quad, 0.5f},
        {TweenStyle::in_out_cubic, 0.5f},
        {TweenStyle::out_bounce, 0.765625f},
        {TweenStyle::ease_in_back, -0.0876975f},
        {TweenStyle::ease_out_back, 1.0876975f},
        {TweenStyle::ease_in_out_back, 0.5f},
        {TweenStyle::out_elastic, 1.015625f},
    };
    for (const Case& k : cases) {
        Tweener tweener(1);
        // With 64 frames, index 32 falls exactly on the half, 32/64, with no rounding of the
        // elapsed time.
        const int id = tweener.addTween(k.style, 0, 1, 64 * Frame, 0);
        const std::vector<vec3> values = run(tweener, id);
        // The name is looked up by the style's numeric value, so the names must stand in the order
        // of the enumerators.
        const auto name = engine::EnumNames<TweenStyle>::names[static_cast<int>(k.style)];
        ASSERT_EQ(values.size(), 65u) << name;
        EXPECT_EQ(values.front().x, 0) << name;
        EXPECT_NEAR(values[32].x, k.middle, 1e-5f) << name;
        EXPECT_NEAR(values.back().x, 1, 1e-6f) << name;
    }
}

TEST_F(TweenerTest, BackStylesOvershootTheirEndsAndTheBounceTouchesTheEndBeforeItSettles) {
    // Gives the lowest and highest x of a whole pass. The values are copied into the pair, because
    // the iterators end with the local vector.
    const auto extremes = [this](TweenStyle style) {
        Tweener tweener(1);
        const int id = tweener.addTween(style, 0, 1, 88 * Frame, 0);
        const std::vector<vec3> values = run(tweener, id);
        const auto [lo, hi] =
            std::minmax_element(values.begin(), values.end(), [](vec3 a, vec3 b) { return a.x < b.x; });
        return std::pair{lo->x, hi->x};
    };
    EXPECT_GT(extremes(TweenStyle::ease_out_back).second, 1.05f);
    EXPECT_LT(extremes(TweenStyle::ease_in_back).first, -0.05f);
    EXPECT_LT(extremes(TweenStyle::ease_in_out_back).first, -0.05f);
    EXPECT_GT(extremes(TweenStyle::ease_in_out_back).second, 1.05f);
    // Over 88 frames the bounce lands at 1/2.75, 2/2.75 and 2.5/2.75 of the way: frames 32, 64, 80.
    Tweener tweener(1);
    const int id = tweener.addTween(TweenStyle::out_bounce, 0, 1, 88 * Frame, 0);
    const std::vector<vec3> values = run(tweener, id);
    for (int atFrame : {32, 64, 80})
        EXPECT_NEAR(values[atFrame].x, 1, 1e-5f) << "frame " << atFrame;
    // Frame 48 is midway between the landings at 32 and 64, the lowest point of that hop.
    EXPECT_LT(values[48].x, 0.8f) << "between the first two landings it is in the air";
}

TEST_F(TweenerTest, TheElasticStyleCarriesXIntoYAndZWhileRunningAndEndsOnTheFullEndValue) {
    Tweener tweener(1);
    // The end has 0 in y and z, so a tween that moved each component by itself would leave both at
    // 0 throughout.
    const int id = tweener.addTween(TweenStyle::out_elastic, vec3{0}, vec3{1, 0, 0}, 16 * Frame, 0);
    const std::vector<vec3> values = run(tweener, id);
    EXPECT_EQ(values.front(), vec3(0));
    // The first and last values are left out: the start is the same in all components, and the
    // completing step sets the true end with y and z back at 0.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        EXPECT_EQ(values[i].y, values[i].x);
        EXPECT_EQ(values[i].z, values[i].x);
    }
    EXPECT_EQ(values.back(), vec3(1, 0, 0));
}

TEST_F(TweenerTest, RepeatsAndMirrorsPlayTheirNumberOfPasses) {
    // Each pass starts again with a step at zero elapsed time, so the extra step is paid per pass:
    // three passes take 15 steps, not 13.
    constexpr int StepsPerPass = 5; // four frames of motion, then the completing step
    struct Case {
        const char* what;
        bool mirrorFirst;
        bool mirrorAfter;
        int repeats;
        int passes; // -1: until removed
    };
    // A repeat count of 0 plays once, like 1. A mirror turns one pass into a there-and-back pair
    // and the count multiplies it, so 2 · 3 = 6 passes whichever call comes first.
    const Case cases[] = {
        {"one pass", false, false, 1, 1},
        {"no repeat count", false, false, 0, 1},
        {"three passes", false, false, 3, 3},
        {"mirrored, then three", true, false, 3, 6},
        {"three, then mirrored", false, true, 3, 6},
        {"forever", false, false, -1, -1},
    };
    for (const Case& k : cases) {
        Tweener tweener(1);
        const int id = tweener.addTween(TweenStyle::linear, 0, 1, 4 * Frame, 0);
        if (k.mirrorFirst) tweener.setTweenMirror(id);
        tweener.setTweenRepeatTimes(id, k.repeats);
        if (k.mirrorAfter) tweener.setTweenMirror(id);
        // The longest finite case needs 6 · 5 = 30 steps, so only the endless tween reaches the
        // limit of 200.
        const std::vector<vec3> values = run(tweener, id, 200);
        if (k.passes < 0) {
            EXPECT_TRUE(tweener.isAlive(id)) << k.what;
            tweener.removeTween(id);
            EXPECT_FALSE(tweener.isAlive(id)) << k.what;
            continue;
        }
        ASSERT_EQ(static_cast<int>(values.size()), k.passes * StepsPerPass) << k.what;
        if (k.mirrorFirst || k.mirrorAfter) {
            EXPECT_EQ(values[StepsPerPass - 1].x, 1) << k.what << ": the first pass goes out";
            EXPECT_EQ(values[2 * StepsPerPass - 1].x, 0) << k.what << ": the second comes back";
        }
    }
}

} // namespace
