/*
 * Checks the easing functions against a table of their values at half progress, and against rules
 * that hold across the families: fixed ends, clamped progress and mirrored in and out forms. The
 * table also drives the test of the ends, so an easing left out of it escapes both loops. The last
 * test covers the wrapper that takes either an easing or a curve.
 */
#include "engine/tween/Ease.h"

#include "engine/animation/Curve.h"

#include <gtest/gtest.h>
#include <memory>

using namespace engine;

namespace {

struct Midpoint {
    Ease ease;
    float atHalf; // published values of the usual easing formulas
};

// InQuad gives 0.5 squared, 0.25, and OutQuad gives 1 - 0.25 = 0.75. The back and elastic rows lie
// outside 0 to 1 on purpose, as these easings overshoot.
const Midpoint Midpoints[] = {
    {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryEasingStartsAtZeroAndEndsExactlyAtOne) {
    for (const Midpoint& m : Midpoints) {
        // Names the failing row by its enum number, since all rows share the same checks.
        SCOPED_TRACE(static_cast<int>(m.ease));
        // Exact comparison on purpose: a tween that must land on its goal cannot end on 0.9999.
        EXPECT_EQ(ease(m.ease, 0.0f), 0.0f);
        EXPECT_EQ(ease(m.ease, 1.0f), 1.0f);
        EXPECT_EQ(ease(m.ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(ease(m.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, EachFamilyPassesItsMidpoint) {
    for (const Midpoint& m : Midpoints) {
        SCOPED_TRACE(static_cast<int>(m.ease));
        EXPECT_NEAR(ease(m.ease, 0.5f), m.atHalf, 1e-5f);
    }
}

TEST(Ease, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad},       {Ease::InCubic, Ease::OutCubic},
                             {Ease::InExpo, Ease::OutExpo},       {Ease::InBack, Ease::OutBack},
                             {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    // The rule is in(t) = 1 - out(1 - t). For the quadratic pair at 0.3, in gives 0.09, and out at
    // 0.7 gives 0.91, which leaves 0.09 again.
    for (const auto& pair : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(ease(pair[0], t), 1 - ease(pair[1], 1 - t), 1e-5f);
}

TEST(Ease, ACurveStandsInForAnEasing) {
    // A punch-like curve: up to 1 at the middle and back to 0.
    auto punch = std::make_shared<Curve>(Curve::linear({{0, 0}, {0.5f, 1}, {1, 0}}));
    const Easing easing(punch);
    // A quarter of the way is half of the first leg, which climbs from 0 to 1 by 0.5.
    EXPECT_FLOAT_EQ(easing(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(easing(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(easing(1.0f), 0.0f) << "a curve gives its own end, not 1";
    EXPECT_FLOAT_EQ(Easing()(0.5f), ease(Ease::OutExpo, 0.5f)) << "the default easing";
}

} // namespace
