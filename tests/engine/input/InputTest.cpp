/*
 * Feeds touches, keys and mouse events to the input system frame by frame and checks what a game
 * would read in each frame. The input state is static and shared, so the fixture resets input,
 * time and screen size before each of its tests. A test calls nextFrame(), sends events and reads
 * the state at once; the next call to nextFrame() ages it, so that a press becomes a hold and an
 * ended touch disappears. The last test needs no frames and checks the key names alone.
 */
#include "engine/input/Input.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Time::reset();
        Screen::setSize(1280, 720);
    }
    /// A new frame of `seconds`, as the game loop makes it: input first, then time moves on.
    void nextFrame(float seconds = 1.0f / 60.0f) {
        Time::beginFrame(seconds);
        Input::beginFrame();
    }
    // Phases in the order of the touch list, which is the order the fingers landed in.
    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches())
            out.push_back(t.phase);
        return out;
    }
};

TEST_F(InputFrames, TouchGoesThroughBeganMovedStationaryEndedAndIsGone) {
    nextFrame();
    Input::touchDown(0, {100, 200});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, vec2(100, 200));
    EXPECT_EQ(Input::touch(0).deltaPosition, vec2(0, 0));

    nextFrame();
    Input::touchMove(0, {110, 195});
    Input::touchMove(0, {130, 190}); // two moves in a frame add up
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).position, vec2(130, 190));
    // The change is measured from where the finger was when the frame began: 130 - 100 = 30 and
    // 190 - 200 = -10.
    EXPECT_EQ(Input::touch(0).deltaPosition, vec2(30, -10));

    nextFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(0).deltaPosition, vec2(0, 0));

    nextFrame();
    Input::touchUp(0);
    // A lifted touch stays listed for one frame so that its end can be read, although fingerDown()
    // already says no.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0).position, vec2(130, 190));
    EXPECT_FALSE(Input::fingerDown(0));

    nextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Both events come in one frame, but a touch shows one phase at a time, so the end is held back
// until the next frame. The move changes the position at once and leaves the phase at Began.
TEST_F(InputFrames, TouchThatLandsAndLiftsInOneFrameIsBeganThenEnded) {
    nextFrame();
    Input::touchDown(3, {50, 50});
    Input::touchMove(3, {60, 50});
    Input::touchUp(3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, vec2(60, 50));
    EXPECT_FALSE(Input::fingerDown(3));

    nextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    nextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, FingersKeepTheirIdsInLandingOrderAndCancelEndsThem) {
    nextFrame();
    Input::touchDown(0, {10, 10});
    Input::touchDown(1, {20, 20});
    Input::touchDown(1, {99, 99}); // already down: ignored
    Input::touchDown(2, {30, 30});
    nextFrame();
    Input::touchUp(0);
    Input::touchCancel(2);
    // Finger 1 did nothing this frame and is Stationary; the other two keep their places in the
    // list until the next frame.
    EXPECT_EQ(phases(), (std::vector{TouchPhase::Ended, TouchPhase::Stationary, TouchPhase::Canceled}));

    nextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // touch() takes a place in the list, not a finger id: finger 1 has moved up to place 0. Its
    // position is still (20, 20), so the second landing at (99, 99) left no mark.
    EXPECT_EQ(Input::touch(0).fingerId, 1);
    EXPECT_EQ(Input::touch(0).position, vec2(20, 20));
    // Moves and lifts of fingers that are not down change nothing.
    Input::touchMove(7, {1, 1});
    Input::touchUp(7);
    EXPECT_EQ(phases(), (std::vector{TouchPhase::Stationary}));
}

TEST_F(InputFrames, TouchesBeyondTheMostAtOnceAreIgnored) {
    nextFrame();
    // Tries three fingers too many. Ids count from 0, so the id equal to MaxTouches is the first
    // one refused.
    for (int id = 0; id < Input::MaxTouches + 3; ++id)
        Input::touchDown(id, {float(id), 0});
    EXPECT_EQ(Input::touchCount(), Input::MaxTouches);
    EXPECT_FALSE(Input::fingerDown(Input::MaxTouches));
}

TEST_F(InputFrames, QuickSecondTapNearTheFirstCountsTwo) {
    struct Case {
        const char* name;
        float waitSeconds;
        vec2 secondAt;
        int tapCount;
    };
    const Case cases[] = {
        {"soon and near", 0.1f, {505, 300}, 2},
        {"too late", 0.5f, {500, 300}, 1},
        {"too far", 0.1f, {700, 300}, 1},
    };
    for (const Case& c : cases) {
        // The cases share one test, so the state is reset by hand. Otherwise a tap from one case
        // could count towards the next.
        SetUp();
        nextFrame();
        Input::touchDown(0, {500, 300});
        nextFrame();
        Input::touchUp(0);
        // Waits in frames of a tenth of a second: a wait of 0.1 is one such frame, and 0.5 is
        // about half a second of them.
        for (float waited = 0; waited < c.waitSeconds; waited += 0.1f)
            nextFrame(0.1f);
        Input::touchDown(0, c.secondAt);
        EXPECT_EQ(Input::touch(0).tapCount, c.tapCount) << c.name;
    }
}

TEST_F(InputFrames, KeysAreDownThenHeldThenUp) {
    nextFrame();
    Input::pressKey(Key::W);
    EXPECT_TRUE(Input::keyDown(Key::W));
    EXPECT_TRUE(Input::key(Key::W));
    EXPECT_TRUE(Input::anyKeyDown());

    nextFrame();
    Input::pressKey(Key::W); // a repeat of a held key is no press
    // keyDown() tells of the frame of the press only, while key() stays true for as long as the
    // key is held.
    EXPECT_FALSE(Input::keyDown(Key::W));
    EXPECT_TRUE(Input::key(Key::W));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    nextFrame();
    Input::releaseKey(Key::W);
    EXPECT_TRUE(Input::keyUp(Key::W));
    EXPECT_FALSE(Input::key(Key::W));

    nextFrame();
    EXPECT_FALSE(Input::keyUp(Key::W));
    EXPECT_FALSE(Input::anyKey());
}

// A press shorter than a frame must not get lost: both edges are reported, though the key is up
// again by the time it is read.
TEST_F(InputFrames, KeyPressedAndReleasedInOneFrameIsDownAndUpButNotHeld) {
    nextFrame();
    Input::pressKey(Key::Space);
    Input::releaseKey(Key::Space);
    EXPECT_TRUE(Input::keyDown(Key::Space));
    EXPECT_TRUE(Input::keyUp(Key::Space));
    EXPECT_FALSE(Input::key(Key::Space));
}

TEST_F(InputFrames, ThePhonesBackKeyIsTheBackKey) {
    nextFrame();
    EXPECT_FALSE(Input::backDown());
    Input::pressKey(Key::Back);
    EXPECT_TRUE(Input::backDown());
    // Back is not released in this test, so it stays held through the remaining frames.
    nextFrame();
    EXPECT_FALSE(Input::backDown()) << "held is not pressed again";
    nextFrame();
    Input::pressKey(Key::Backspace);
    Input::pressKey(Key::Escape);
    EXPECT_FALSE(Input::backDown()) << "Escape is the back key only through the desktop controls";
}

TEST_F(InputFrames, MouseButtonsCountAsKeysAndWheelLastsOneFrame) {
    nextFrame();
    Input::setMousePosition({640, 360});
    Input::setMouseButton(MouseButton::Left, true);
    Input::addMouseWheel({0, 1});
    Input::addMouseWheel({0, 0.5f});
    EXPECT_TRUE(Input::mouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::anyKeyDown());
    // Wheel movements within a frame add up: 1 + 0.5 = 1.5. The next frame starts again from zero,
    // while the mouse position stays.
    EXPECT_EQ(Input::mouseWheel(), vec2(0, 1.5f));

    nextFrame();
    EXPECT_TRUE(Input::mouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::mouseButtonDown(MouseButton::Left));
    // The held button alone makes anyKey() true, as no keyboard key is pressed in this test.
    EXPECT_TRUE(Input::anyKey());
    EXPECT_EQ(Input::mouseWheel(), vec2(0, 0));
    EXPECT_EQ(Input::mousePosition(), vec2(640, 360));

    Input::setMouseButton(MouseButton::Left, false);
    EXPECT_TRUE(Input::mouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputFrames, ReleasingEverythingLiftsKeysAndCancelsTouches) {
    nextFrame();
    Input::pressKey(Key::Left);
    Input::setMouseButton(MouseButton::Right, true);
    Input::touchDown(0, {1, 1});
    nextFrame();
    Input::touchDown(1, {2, 2});
    // Finger 0 landed a frame earlier and is cancelled at once. Finger 1 landed in this frame, so
    // its cancellation waits, as a lift would.
    Input::releaseAll();
    EXPECT_TRUE(Input::keyUp(Key::Left));
    EXPECT_TRUE(Input::mouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::anyKey());
    // The finger that landed this frame shows its landing first.
    EXPECT_EQ(phases(), (std::vector{TouchPhase::Canceled, TouchPhase::Began}));
    nextFrame();
    // The one touch left is finger 1, now showing its delayed cancellation; finger 0 is already
    // gone.
    EXPECT_EQ(phases(), (std::vector{TouchPhase::Canceled}));
    nextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyNames, NameAndKeyGoBothWays) {
    // Goes through the values from 0 up to KeyCount. Two keys with the same name would fail here,
    // since a name can lead back to only one of them.
    for (size_t i = 0; i < KeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    EXPECT_EQ(keyFromName("Digit7"), Key::Digit7);
    // An unknown name gives Key::None.
    EXPECT_EQ(keyFromName("nonsense"), Key::None);
}

} // namespace
