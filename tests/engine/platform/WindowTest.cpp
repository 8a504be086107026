/*
 * Tests opening a window on SDL's offscreen and dummy video drivers, reading back cleared pixels,
 * and turning mouse points in the window into screen positions. Each test picks its driver through
 * SDL_VIDEODRIVER before it calls Window::open. The tests that check a viewport set the Screen
 * size first, because the expected rectangle follows from it. Mouse events go in through
 * SystemEvents, and Input is looked at only after the pump has run.
 */
#include "engine/platform/Window.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/SystemEvents.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
// The GL driver keeps allocations that its own unloading orphans; they would read as leaks of
// ours. Leaks made inside the windowing library's calls are not counted, and full stacks are
// taken so that such leaks are recognised.
extern "C" const char* __asan_default_options() {
    // Fast unwinding follows frame pointers and can stop at code built without them, before it
    // reaches the libSDL2 frame that the suppression below has to match.
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}
#endif

namespace {

/// An off-screen window, or a skip that says why there is none.
#define OPEN_OFFSCREEN_OR_SKIP(window, settings)                                                             \
    setenv("SDL_VIDEODRIVER", "offscreen", 1);                                                               \
    std::string reason;                                                                                      \
    auto window = Window::open(settings, &reason);                                                           \
    if (!window) GTEST_SKIP() << "no usable OpenGL ES 3.0 off screen here (" << reason << ")"

TEST(Window, OffScreenWindowHasAGles3ContextThatClearsTheWholeDrawable) {
    Screen::setSize(320, 180);
    OPEN_OFFSCREEN_OR_SKIP(window, WindowSettings{});
    // Searching from position 0 can only match at the very start, so this is a prefix test and the
    // driver may add what it likes after it.
    EXPECT_EQ(window->glVersion().rfind("OpenGL ES 3", 0), 0u) << window->glVersion();
    EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 180));
    EXPECT_EQ(window->viewport(), (PixelRect{0, 0, 320, 180}));

    window->clear(colorFromHex("#E5483F"));
    const std::vector<uint8_t> pixels = window->readPixels();
    // An assert, because the loop below reads four bytes at a time: 320 * 180 * 4 = 230400.
    ASSERT_EQ(pixels.size(), 320u * 180u * 4u);
    // Counted rather than expected one by one, so a bad clear gives one number and not up to 57600
    // messages.
    size_t wrong = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        wrong += pixels[i] != 0xE5 || pixels[i + 1] != 0x48 || pixels[i + 2] != 0x3F || pixels[i + 3] != 0xFF;
    EXPECT_EQ(wrong, 0u);
    window->swap();
}

TEST(Window, WithoutUsableGlSaysSoInOneLine) {
    // The dummy video driver has no GL at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string reason;
    testing::internal::CaptureStderr();
    const auto window = Window::open(WindowSettings{}, &reason);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(reason.empty());
    // The whole captured text is compared, so a second line on stderr would fail the test too.
    EXPECT_EQ(printed, "kraakel: no usable OpenGL ES 3.0 (" + reason + ")\n");
}

TEST(Window, MousePointsInAWindowOfAnotherShapeLandOnTheLetterboxedScreen) {
    Screen::setSize(1280, 720);
    WindowSettings settings;
    settings.size = {640, 480};
    OPEN_OFFSCREEN_OR_SKIP(window, settings);
    // 1280x720 fits the 640 wide window at half size, 360 high; the 120 rows left over make two
    // bars of 60.
    ASSERT_EQ(window->viewport(), (PixelRect{0, 60, 640, 360}));

    EventPump pump(window.get());
    SystemEvents::mouseButton(MouseButton::Left, true, {320, 240});
    pump.pump();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    // Window rows run down and screen rows up: row 240 is 180 below the picture's top, so 359 -
    // 180 = 179 from its bottom. At two screen units a pixel, plus half a unit, that is 358.5;
    // across, 320 * 2 + 0.5 = 640.5.
    EXPECT_EQ(Input::touch(0).position, vec2(640.5f, 358.5f)) << "landed mid-window, mid-screen";

    SystemEvents::mouseMove({0, 60});
    pump.pump();
    EXPECT_EQ(Input::mousePosition(), vec2(0.5f, 718.5f)) << "the top-left pixel of the picture";
    // The button is still held, so the touch follows the mouse.
    EXPECT_EQ(Input::touch(0).position, Input::mousePosition());

    SystemEvents::mouseMove({10, 5});
    pump.pump();
    // Row 5 is 55 rows above the picture; the position runs on past the screen's edge instead of
    // being clamped to it.
    EXPECT_GT(Input::touch(0).position.y, 720.0f) << "in the top bar, above the screen";
}

} // namespace
