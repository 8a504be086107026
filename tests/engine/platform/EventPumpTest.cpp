/*
 * Posts made-up system events through SystemEvents, lets an EventPump take them in, and checks
 * what Input and the pump's own signals report. Posted events have no effect until pump.pump()
 * runs, and one call stands for one frame, so states such as Began, keyDown or Ended are read
 * right after the pump that brought them. Screen and Input are shared static state, which is why
 * the fixture sets them up before every test.
 */
#include "engine/platform/EventPump.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemEvents.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// The handlers are plain functions and cannot capture the fixture, so they record into variables
// at namespace level, which SetUp clears.
std::vector<bool> pauseNotices;
void notePause(bool paused) {
    pauseNotices.push_back(paused);
}
int quitNotices = 0;
void noteQuit() {
    ++quitNotices;
}

/// A pump without a window: window pixels are screen pixels, y flipped.
class PumpWithoutWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected positions rest on this size: window y is flipped against 720, and finger
        // positions, given as fractions, are scaled by 1280 and 720.
        Screen::setSize(1280, 720);
        Input::reset();
        pauseNotices.clear();
        quitNotices = 0;
        pump.pauseChanged.add(&notePause);
        pump.quitRequest.add(&noteQuit);
    }
    EventPump pump;
};

TEST_F(PumpWithoutWindow, MouseIsFingerZeroAndTheMouse) {
    SystemEvents::mouseButton(MouseButton::Left, true, {100, 20});
    pump.pump();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    // Row 20 from the top is row 719 - 20 = 699 from the bottom.
    EXPECT_EQ(Input::touch(0).position, vec2(100, 699));
    EXPECT_TRUE(Input::mouseButtonDown(MouseButton::Left));

    SystemEvents::mouseMove({110, 20});
    pump.pump();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).deltaPosition, vec2(10, 0));
    EXPECT_EQ(Input::mousePosition(), vec2(110, 699));

    SystemEvents::mouseButton(MouseButton::Left, false, {110, 20});
    pump.pump();
    // A lifted touch is still listed in the frame it ends; the count is back to 0 after the next
    // pump.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::mouseButtonUp(MouseButton::Left));

    // Other buttons and a bare move are the mouse only.
    SystemEvents::mouseButton(MouseButton::Right, true, {5, 5});
    SystemEvents::mouseMove({6, 6});
    pump.pump();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::mouseButton(MouseButton::Right));
}

TEST_F(PumpWithoutWindow, TouchScreenFingersAreFingersAndTheirMadeUpMouseOnlyTheMouse) {
    SystemEvents::finger(FingerEvent::Down, 9001, {0.25f, 0.5f});
    // What the system makes up for the mouse from that finger.
    SystemEvents::mouseButton(MouseButton::Left, true, {320, 360}, true);
    SystemEvents::finger(FingerEvent::Down, 9002, {0.75f, 0.5f});
    pump.pump();
    // Two fingers went down and one mouse press was made up from the first; counting that press as
    // a touch too would give three.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    // A quarter of 1280 is 320, less half a pixel because whole numbers name pixel centres: 319.5.
    // Likewise 720 - 360 - 0.5 = 359.5.
    EXPECT_EQ(Input::touch(0).position, vec2(319.5f, 359.5f));
    EXPECT_TRUE(Input::mouseButton(MouseButton::Left));

    SystemEvents::finger(FingerEvent::Up, 9001, {0.25f, 0.5f});
    pump.pump();
    SystemEvents::finger(FingerEvent::Down, 9003, {0.5f, 0.5f});
    pump.pump();
    // The lifted finger's number is free again; the other keeps its own.
    ASSERT_EQ(Input::touchCount(), 2);
    // The place in the list is not the finger's number: the finger that stayed down moves up to
    // index 0 but keeps number 1, and the new one takes the freed 0.
    EXPECT_EQ(Input::touch(0).fingerId, 1);
    EXPECT_EQ(Input::touch(1).fingerId, 0);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
}

TEST_F(PumpWithoutWindow, LosingFocusOrGoingToTheBackgroundPausesOnceAndLetsGoOfEverything) {
    SystemEvents::key(Key::W, true);
    SystemEvents::finger(FingerEvent::Down, 1, {0.5f, 0.5f});
    pump.pump();
    EXPECT_TRUE(Input::key(Key::W));

    // Both events arrive in the same pump and must still give a single notice.
    SystemEvents::focus(false);
    SystemEvents::background(true);
    pump.pump();
    EXPECT_EQ(pauseNotices, (std::vector<bool>{true}));
    EXPECT_TRUE(pump.paused());
    EXPECT_FALSE(Input::key(Key::W));
    // Letting go is reported like a real release, so code waiting for keyUp sees it; the touch
    // ends as Canceled, not Ended.
    EXPECT_TRUE(Input::keyUp(Key::W));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);

    SystemEvents::background(false);
    pump.pump();
    EXPECT_TRUE(pump.paused()) << "back in front, but without focus yet";
    SystemEvents::focus(true);
    pump.pump();
    EXPECT_EQ(pauseNotices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(pump.paused());
}

TEST_F(PumpWithoutWindow, KeysArriveRawAndTheBackKeyAsItself) {
    SystemEvents::key(Key::Escape, true);
    SystemEvents::key(Key::Back, true);
    SystemEvents::key(Key::Space, true);
    pump.pump();
    EXPECT_TRUE(Input::keyDown(Key::Escape));
    EXPECT_TRUE(Input::keyDown(Key::Back));
    EXPECT_TRUE(Input::keyDown(Key::Space));
    EXPECT_EQ(Input::touchCount(), 0) << "Space is only a key here";
    SystemEvents::key(Key::Space, false);
    pump.pump();
    EXPECT_TRUE(Input::keyUp(Key::Space));
}

TEST_F(PumpWithoutWindow, QuitIsAskedOnce) {
    EXPECT_FALSE(pump.quitRequested());
    SystemEvents::quit();
    SystemEvents::quit();
    pump.pump();
    EXPECT_TRUE(pump.quitRequested());
    EXPECT_EQ(quitNotices, 1);
}

} // namespace
