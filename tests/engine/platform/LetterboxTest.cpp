/*
 * Checks how Letterbox places a 1280 x 720 screen inside windows of other shapes, and how it turns
 * window positions into screen positions and back. The viewport is measured in drawable pixels,
 * while positions come in window units, and the two differ on high-density displays. Screen
 * positions count from the bottom left, with whole numbers at pixel centres.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Fit {
    const char* name;
    glm::ivec2 window;
    glm::ivec2 drawable;
    PixelRect viewport;
};

TEST(Letterbox, FitsTheScreenWholeAndCentredWithBarsOnTheSpareSides) {
    const glm::ivec2 screen{1280, 720};
    // The smaller of the two side ratios sets the scale. For 1024 x 768 that is 0.8, giving 1024 x
    // 576 and bars of (768 - 576) / 2 = 96. Halves are dropped: the portrait window has 875 spare
    // rows, so the picture starts at 437.
    const Fit fits[] = {
        {"same size", {1280, 720}, {1280, 720}, {0, 0, 1280, 720}},
        {"half size", {640, 360}, {640, 360}, {0, 0, 640, 360}},
        {"4:3 gets bars top and bottom", {1024, 768}, {1024, 768}, {0, 96, 1024, 576}},
        {"21:9 gets bars left and right", {2520, 1080}, {2520, 1080}, {300, 0, 1920, 1080}},
        {"odd spare pixel", {1281, 720}, {1281, 720}, {0, 0, 1280, 720}},
        {"high density drawable", {640, 480}, {1280, 960}, {0, 120, 1280, 720}},
        {"portrait phone", {720, 1280}, {720, 1280}, {0, 437, 720, 405}},
    };
    for (const Fit& fit : fits) {
        const Letterbox box(fit.window, fit.drawable, screen);
        EXPECT_EQ(box.viewport(), fit.viewport) << fit.name;
    }
}

TEST(Letterbox, WindowPixelsNameTheScreenPixelsTheyShowWithTheOriginBottomLeft) {
    const Letterbox same({1280, 720}, {1280, 720}, {1280, 720});
    EXPECT_EQ(same.windowPixelToScreen(0, 0), vec2(0, 719));
    EXPECT_EQ(same.windowPixelToScreen(1279, 719), vec2(1279, 0));
    EXPECT_EQ(same.windowPixelToScreen(640, 360), vec2(640, 359));

    // A 4:3 window at 0.8 scale with 96 drawable pixels of bar at top and bottom.
    const Letterbox tall({1024, 768}, {1024, 768}, {1280, 720});
    // As whole numbers are pixel centres, the picture's edges lie half a pixel outside them: 719.5
    // at the top, -0.5 at the bottom.
    EXPECT_NEAR(tall.windowToScreen({0, 96}).y, 719.5f, 1e-3f) << "top edge of the picture";
    EXPECT_NEAR(tall.windowToScreen({0, 768 - 96}).y, -0.5f, 1e-3f) << "bottom edge of the picture";
    EXPECT_NEAR(tall.windowToScreen({1024, 0}).x, 1279.5f, 1e-3f) << "right edge";
    // Positions on the bars are not clamped: row 10 has its centre 85.5 pixels above the picture,
    // which is 106.9 screen pixels at 0.8 scale, so y is about 826.
    EXPECT_GT(tall.windowPixelToScreen(500, 10).y, 720.0f) << "the top bar lies above the screen";
    EXPECT_LT(tall.windowPixelToScreen(500, 760).y, 0.0f) << "the bottom bar below it";

    // A high-density display: window units are two drawable pixels each.
    const Letterbox dense({640, 480}, {1280, 960}, {1280, 720});
    // The point is (640, 480) in drawable pixels; less the bar of 120 that is 360 rows down, and
    // 720 - 360 - 0.5 = 359.5.
    EXPECT_EQ(dense.windowToScreen({320, 240}), vec2(639.5f, 359.5f)) << "the middle of the window";
}

TEST(Letterbox, ScreenPointsGoToTheWindowAndBack) {
    const Letterbox boxes[] = {
        Letterbox({1024, 768}, {1024, 768}, {1280, 720}),
        Letterbox({2520, 1080}, {2520, 1080}, {1280, 720}),
        Letterbox({640, 480}, {1280, 960}, {1280, 720}),
    };
    for (const Letterbox& box : boxes) {
        for (vec2 point : {vec2(0, 0), vec2(1279, 719), vec2(123.5f, 456.25f)}) {
            const vec2 back = box.windowToScreen(box.screenToWindow(point));
            EXPECT_NEAR(back.x, point.x, 1e-3f);
            EXPECT_NEAR(back.y, point.y, 1e-3f);
        }
    }
}

} // namespace
