#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Curve, PassesThroughItsKeysAndBlendsBetweenThem) {
    const Curve smooth({{0, 0}, {1, 2}, {3, -1}});
    EXPECT_EQ(smooth.evaluate(0), 0);
    EXPECT_EQ(smooth.evaluate(1), 2);
    EXPECT_EQ(smooth.evaluate(3), -1);
    // Flat at the ends: the first segment eases out of 0 and rises past the straight line's 1.
    EXPECT_GT(smooth.evaluate(0.5f), 1.0f);
    EXPECT_LT(smooth.evaluate(0.05f), 0.1f);

    const Curve linear = Curve::linear({{0, 0}, {1, 2}, {3, -1}});
    EXPECT_FLOAT_EQ(linear.evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.evaluate(2), 0.5f);

    // Flat tangents on both keys: the smooth step 3s^2 - 2s^3.
    const Curve eased = Curve::easeInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(eased.evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(eased.evaluate(0.5f), 0.5f);

    // Given slopes: rising at 2 per second from (0, 0), arriving flat at (1, 1).
    const Curve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(steep.evaluate(0.5f), 0.75f); // the line's 0.5, plus 0.125 of the slope 2

    const Curve steps = Curve::steps({{0, 1}, {0.5f, 3}, {1, 5}});
    EXPECT_EQ(steps.evaluate(0.49f), 1);
    EXPECT_EQ(steps.evaluate(0.5f), 3);
    EXPECT_EQ(steps.evaluate(0.99f), 3);

    EXPECT_EQ(Curve().evaluate(4), 0) << "no keys";
    EXPECT_EQ(Curve({{2, 7}}).evaluate(-3), 7) << "one key";
}

TEST(Curve, KeysAreKeptInTimeOrder) {
    Curve c = Curve::linear({{2, 4}, {0, 0}});
    EXPECT_FLOAT_EQ(c.evaluate(1), 2);
    c.addKey({1, 10, CurveKey::Step, CurveKey::Step});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[1].time, 1);
    EXPECT_EQ(c.startTime(), 0);
    EXPECT_EQ(c.endTime(), 2);
}

TEST(Curve, WrapsBeforeTheFirstKeyAndAfterTheLast) {
    struct Case {
        CurveWrap before, after;
        float time, value;
    };
    // A ramp from (1, 0) to (3, 2): value = time - 1 inside.
    const Case cases[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, 0, 0},
        {CurveWrap::Clamp, CurveWrap::Clamp, 5, 2},
        {CurveWrap::Loop, CurveWrap::Loop, 3.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 7.25f, 0.25f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 3.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 5.5f, 0.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 0.5f, 0.5f},
        {CurveWrap::Clamp, CurveWrap::Loop, -4, 0},
        {CurveWrap::PingPong, CurveWrap::Clamp, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Curve ramp = Curve::linear(1, 0, 3, 2);
        ramp.setWrap(c.before, c.after);
        EXPECT_NEAR(ramp.evaluate(c.time), c.value, 1e-5f);
    }
}

} // namespace
