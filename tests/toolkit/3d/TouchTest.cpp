// The touch pools and the 3D pass: what a touch sends to the object it holds, and to the
// objects below it, frame by frame; the invisible touch area of a canvas; the mouse on colliders.
#include "ToolkitWorld.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UITouchHandler.h"
#include "engine/widgets/Widgets.h"
#include "toolkit/touch/TouchManager2D.h"
#include "toolkit/touch/TouchManager3D.h"
#include "toolkit/touch/TouchablEcomponent.h"
#include "toolkit/touch/TouchableCollider.h"

using engine::vec2;
using engine::vec3;
using Lines = std::vector<std::string>;

namespace {

// Two logged boxes and shorthands for touching them. Expected lines read as object, kind, whether
// the touch started inside, whether it is inside now, and the touch's index in the pool.
class Touches : public ToolkitWorld {
protected:
    Touches() {
        // With the default size of 2 the boxes span x from -1 to 1 and from 4 to 6, so no point of
        // one lies on the other.
        button = &loggedTouchable("Button", {0, 0, 0});
        other = &loggedTouchable("Other", {5, 0, 0});
    }
    /// The messages since the last call.
    Lines taken() { return std::exchange(touches, {}); }

    vec2 onButton() const { return screenPointOf(*button); }
    // A few pixels away but still on the same box, so going there is a move without a rollOut.
    vec2 onButtonToo() const { return onButton() + vec2{6, 4}; }

    engine::Object* button = nullptr;
    engine::Object* other = nullptr;
};

TEST_F(Touches, APressMovedAndLiftedOnAButtonIsPressMovesAndRelease) {
    down(0, onButton());
    EXPECT_EQ(taken(), Lines{"Button press true true 0"});
    moveTo(0, onButtonToo());
    EXPECT_EQ(taken(), Lines{"Button move true true 0"});
    rest();
    EXPECT_EQ(taken(), Lines{}) << "a finger resting still sends nothing, not even move";
    up(0);
    EXPECT_EQ(taken(), Lines{"Button release true true 0"});
}

// A touch stays with the object it was pressed on. The started flag remains true while the inside
// flag follows the finger, and the inside flag at the end decides between release and
// releaseOutside.
TEST_F(Touches, ATouchThatLeavesItsButtonKeepsTalkingToItUntilItEnds) {
    down(0, onButton());
    taken();
    moveTo(0, screenPointOf(*other));
    // Within one frame the change of side is told before the move, here and on the way back in.
    EXPECT_EQ(taken(), (Lines{"Button rollOut true false 0", "Button move true false 0"}))
        << "the object below the finger now is not told";
    moveTo(0, Nowhere);
    EXPECT_EQ(taken(), Lines{"Button move true false 0"});
    moveTo(0, onButton());
    EXPECT_EQ(taken(), (Lines{"Button rollIn true true 0", "Button move true true 0"}));
    moveTo(0, Nowhere);
    taken();
    up(0);
    EXPECT_EQ(taken(), Lines{"Button releaseOutside true false 0"});
}

// A touch that holds nothing takes the first object it slides onto. Its started flag stays false
// to the end, so a listener can tell this release from a real click even though the kind is the
// same.
TEST_F(Touches, AFingerThatSlidesOntoAButtonRollsInWithoutHavingStartedThere) {
    down(0, Nowhere);
    EXPECT_EQ(taken(), Lines{}) << "a press that hits nothing sends nothing";
    moveTo(0, onButton());
    EXPECT_EQ(taken(), (Lines{"Button rollIn false true 0", "Button move false true 0"}));
    up(0);
    EXPECT_EQ(taken(), Lines{"Button release false true 0"});
}

// The badge has no collider of its own, so its message can only come down from the button the
// finger holds. The parent hears it before the child.
TEST_F(Touches, MessagesReachTheHeldObjectAndEverythingBelowIt) {
    engine::Object& badge = *engine::Object::create("Badge", button);
    badge.addComponent<TouchLog>()->lines = &touches;
    engine::Object& inactive = *engine::Object::create("Hidden", button);
    inactive.addComponent<TouchLog>()->lines = &touches;
    // The hidden child has a log like the badge, so its absence from the expected lines shows that
    // inactive objects are skipped.
    inactive.setActive(false);

    down(0, onButton());
    EXPECT_EQ(taken(), (Lines{"Button press true true 0", "Badge press true true 0"}));
}

// The last number in a line is the pool index, not the finger. Finger 1 starts at index 1 behind
// finger 0 and shifts to index 0 when that one lifts, and the held button has to shift with it.
// The helpers go on taking the finger's own number.
TEST_F(Touches, AHeldButtonFollowsItsFingerWhenAnEarlierFingerLifts) {
    down(0, Nowhere);
    down(1, onButton());
    EXPECT_EQ(taken(), Lines{"Button press true true 1"});
    up(0);
    EXPECT_EQ(taken(), Lines{});
    moveTo(1, onButtonToo());
    EXPECT_EQ(taken(), Lines{"Button move true true 0"}) << "finger 1 is at index 0 now, with its button";
    up(1);
    EXPECT_EQ(taken(), Lines{"Button release true true 0"}) << "so its tap is still a click";
    down(2, Nowhere);
    down(3, Nowhere);
    up(3);
    up(2);
    EXPECT_EQ(taken(), Lines{}) << "touches on nothing end nothing";
}

// Once its object is gone, the touch is free to take another. Other hears started as false,
// because the press was on the button.
TEST_F(Touches, AHeldObjectThatIsDestroyedCountsAsNone) {
    down(0, onButton());
    taken();
    engine::destroy(button);
    // Lets a frame pass with the finger still down, so the managers run once between the destroy
    // and the next move.
    rest();
    moveTo(0, screenPointOf(*other));
    EXPECT_EQ(taken(), (Lines{"Other rollIn false true 0", "Other move false true 0"}));
    engine::destroy(other);
    rest();
    up(0);
    // With the second object destroyed too, the lift has nobody to tell, and the record holds null
    // rather than a pointer to a dead object.
    EXPECT_EQ(taken(), Lines{});
    EXPECT_EQ(TouchManager3D::touches[0].touchedObject, nullptr);
}

// Covers a lift that the managers never see. When they run again, finger 0 is simply missing from
// the input, and its object is let go with releaseOutside so that no click follows.
TEST_F(Touches, AFingerThatLiftsWhileTheManagersDoNotRunLetsItsButtonGoWithoutAClick) {
    engine::Object* driver = world->find("Touch driver");
    down(0, onButton());
    down(1, screenPointOf(*other));
    taken();
    // No controller exists in this test, so switching the driver off stops both managers while the
    // input goes on changing.
    driver->setActive(false);
    up(0);
    driver->setActive(true);
    // Finger 1 began at index 1 and reports index 0 here, because the lost touch in front of it
    // has left the pool.
    moveTo(1, screenPointOf(*other) + vec2{3, 0});
    EXPECT_EQ(taken(), (Lines{"Button releaseOutside true false 0", "Other move true true 0"}))
        << "the finger gone lets its object go first; the one still down keeps its own";
    down(2, Nowhere);
    up(2);
    EXPECT_EQ(taken(), Lines{}) << "a later touch at that index ends nothing";
}

TEST_F(Touches, MoreThanTenTouchesFillThePoolAndTheRestAreDropped) {
    // All twelve fingers go into one input frame. Calling down() for each would run a frame per
    // finger instead.
    engine::Input::beginFrame();
    for (int finger = 0; finger < 12; ++finger)
        engine::Input::touchDown(finger, Nowhere);
    world->step(Frame, false);
    const TouchStruct* first2D = &TouchManager2D::touches[0];
    EXPECT_EQ(TouchManager2D::touchAmount, 10);
    EXPECT_EQ(TouchManager3D::touchAmount, 10);
    EXPECT_EQ(TouchManager2D::getFreeTouchId(), -1);
    // Fingers were added in the order 0 to 9, so finger 9 sits at index 9. Finger 10 found the
    // pool full and has no index, which is reported as -1.
    EXPECT_EQ(TouchManager2D::getTouchIdWithFingerId(9), 9);
    EXPECT_EQ(TouchManager2D::getTouchIdWithFingerId(10), -1);
    rest(3);
    EXPECT_EQ(&TouchManager2D::touches[0], first2D) << "the same records, rewritten in place";
    // After the resting frames all ten touches are stationary, so the first match is index 0 and
    // no touch is left in the Began phase.
    EXPECT_EQ(TouchManager2D::getFirstTouchId(TouchPhaseId::Stationary), 0);
    EXPECT_EQ(TouchManager2D::getFirstTouchId(TouchPhaseId::Began), -1);
}

/// Counts the presses and clicks the canvas gives its object.
struct FingerLog : engine::Component, engine::UITouchHandler {
    int presses = 0, clicks = 0;
    // The canvas calls this for the lift as well, with pressed false, so only the true calls are
    // counted.
    void onPress(bool pressed, const engine::UITouch&) override { presses += pressed ? 1 : 0; }
    void onClick(const engine::UITouch&) override { ++clicks; }
};

// Both widgets sit at the canvas centre, and the finger goes to whichever has the higher depth.
// The same point is tapped again with the area disabled, to show that the button was reachable
// there all along.
TEST_F(Touches, AnInvisibleTouchAreaOnACanvasCatchesTheFingersOverItBeforeWhatLiesBehind) {
    engine::Widgets::current();
    engine::Object& canvasObject = *engine::Object::create("Canvas");
    const auto* canvas = canvasObject.addComponent<engine::UIRoot>();
    // In front (higher depth), though earlier in the tree than the button it covers.
    engine::Object& area = *engine::Object::create("Area", &canvasObject);
    auto* touchArea = area.addComponent<TouchablEcomponent>();
    touchArea->setSize({200, 100});
    touchArea->setDepth(5);
    const auto* onArea = area.addComponent<FingerLog>();
    engine::Object& button = *engine::Object::create("Button", &canvasObject);
    button.addComponent<engine::UIBoxCollider>()->setSize({600, 300});
    const auto* onButton = button.addComponent<FingerLog>();
    rest();
    // The area reaches from -100 to 100 across and the button from -300 to 300. So the middle lies
    // on both, and x = 250 on the button alone.
    const vec2 middle = canvas->toScreen({0, 0, 0}), beside = canvas->toScreen({250, 0, 0});

    down(0, middle);
    up(0);
    EXPECT_EQ(onArea->presses, 1);
    EXPECT_EQ(onArea->clicks, 1);
    EXPECT_EQ(onButton->presses, 0) << "the area swallows the touch";
    EXPECT_FALSE(touchArea->wasDrawn()) << "and shows nothing";
    EXPECT_TRUE(touchArea->geometry().empty());

    down(0, beside);
    up(0);
    EXPECT_EQ(onButton->clicks, 1) << "beside the area the button is touched";
    EXPECT_EQ(onArea->presses, 1);

    touchArea->setEnabled(false);
    rest();
    down(0, middle);
    up(0);
    // The second click comes from the very point where the area took the first tap; the earlier
    // one was made beside it.
    EXPECT_EQ(onButton->clicks, 2) << "a disabled area catches nothing";
    EXPECT_EQ(onArea->presses, 1);
}

class MouseTouches : public ToolkitWorld {
protected:
    // Runs after the base constructor and so replaces the Android platform set there.
    MouseTouches() { engine::Device::setPlatform(engine::PlatformKind::Desktop); }
    // Sets pointer and button in the same input frame, so a press lands at the new position. The
    // button keeps its state between calls, so a new press needs a call with false before it.
    void mouse(vec2 at, bool down) {
        engine::Input::beginFrame();
        engine::Input::setMousePosition(at);
        engine::Input::setMouseButton(engine::MouseButton::Left, down);
        world->step(Frame, false);
    }
    static const TouchStruct& only() {
        // EXPECT is used because ASSERT cannot return from a function with a value. On a wrong
        // count the failure is noted and record 0 is returned all the same.
        EXPECT_EQ(TouchManager2D::touchAmount, 1);
        return TouchManager2D::touches[0];
    }
};

// Follows one press through its phases. An ended touch stays in the pool for the frame it ends in,
// so its last step can still be read.
TEST_F(MouseTouches, TheMouseButtonIsFingerZero) {
    mouse({100, 100}, false);
    EXPECT_EQ(TouchManager2D::touchAmount, 0) << "no button, no touch";
    mouse({100, 100}, true);
    EXPECT_EQ(only().phase, TouchPhaseId::Began);
    EXPECT_EQ(only().fingerId, 0);
    mouse({100, 100}, true);
    EXPECT_EQ(only().phase, TouchPhaseId::Stationary);
    mouse({130, 90}, true);
    EXPECT_EQ(only().phase, TouchPhaseId::Moved);
    // The delta is the step since the frame before: (130, 90) minus (100, 100) is (30, -10). The
    // release below moves from 130 to 140 and gives (10, 0).
    EXPECT_EQ(only().deltaPosition, (vec2{30, -10}));
    mouse({140, 90}, false);
    EXPECT_EQ(only().phase, TouchPhaseId::Ended);
    EXPECT_EQ(only().deltaPosition, (vec2{10, 0}));
    EXPECT_EQ(TouchManager3D::touchAmount, 1) << "the 3D pool reads the mouse on its own";
}

// A click that starts and ends between two steps gives one Began frame and is gone in the next.
// Code that waits for Ended would miss such a click.
TEST_F(MouseTouches, APressAndReleaseWithinOneFrameIsOnlyBegan) {
    engine::Input::beginFrame();
    engine::Input::setMousePosition({50, 60});
    engine::Input::setMouseButton(engine::MouseButton::Left, true);
    engine::Input::setMouseButton(engine::MouseButton::Left, false);
    world->step(Frame, false);
    EXPECT_EQ(only().phase, TouchPhaseId::Began);
    mouse({50, 60}, false);
    EXPECT_EQ(TouchManager2D::touchAmount, 0);
}

TEST_F(MouseTouches, APressOfTheMouseOnAColliderReachesItsOneTimeCallback) {
    camera->object().setTag("MainCamera");
    engine::Object& box = touchable("Box", {0, 0, 0});
    auto* collider = box.addComponent<TouchableCollider>();
    int runs = 0;
    // Sets a fresh callback that counts its runs. The collider uses up a callback by running it,
    // so each further run needs another call of this.
    const auto arm = [&] { collider->onTouchOneTimeCallback = [&runs] { ++runs; }; };
    arm();
    const vec2 onBox = screenPointOf(box);
    mouse(onBox, false);
    EXPECT_EQ(runs, 0) << "the pointer over it is no press";
    mouse(onBox, true);
    EXPECT_EQ(runs, 1);
    mouse(onBox, true);
    mouse(onBox, false);
    // A real second press, unlike the held button two calls earlier. It still runs nothing,
    // because the first press used up the callback.
    mouse(onBox, true);
    EXPECT_EQ(runs, 1) << "one run for each setting of the callback";
    arm();
    // The button is still down from the press before, so it is let go first. Otherwise the next
    // call would only drag the held mouse and not press.
    mouse(Nowhere, false);
    mouse(Nowhere, true);
    EXPECT_EQ(runs, 1) << "a press beside it";
    mouse(onBox, false);
    // The press beside the box did not use up the callback, so this one runs it and brings the
    // count to 2.
    mouse(onBox, true);
    EXPECT_EQ(runs, 2);
}

// Works on the static pool directly, without a world. The count is set to 0 first because earlier
// tests may have left touches in it, and the checks rely on the new touch being at index 0.
TEST(TouchHitTests, CirclesAndRectanglesAreStrictlyInside) {
    TouchManager2D::touchAmount = 0;
    TouchManager2D::addTouch({10, 20}, {0, 0}, 3, TouchPhaseId::Moved);
    // From (10, 20) to (13, 24) is 3 across and 4 up, a distance of exactly 5. A radius of 5.01
    // takes it in and a radius of 5 does not.
    EXPECT_TRUE(TouchManager2D::isTouchInside(0, vec2{13, 24}, 5.01f));
    EXPECT_FALSE(TouchManager2D::isTouchInside(0, vec2{13, 24}, 5.0f))
        << "a distance of exactly 5 is outside";
    EXPECT_TRUE(TouchManager2D::isTouchInside(0, vec2{10, 20}, vec2{4, 4}));
    // This form takes the centre and the size: centre 12 with width 4 spans x from 10 to 14, and
    // the touch at x = 10 is on the edge.
    EXPECT_FALSE(TouchManager2D::isTouchInside(0, vec2{12, 20}, vec2{4, 4})) << "on the left edge";
    // With four numbers the rectangle is given by its corner and size, here x from 9 to 11 and y
    // from 19 to 21. Read as a centre it would end at x = 10 and leave the touch out.
    EXPECT_TRUE(TouchManager2D::isAnyTouchInsideWithPhase(TouchPhaseId::Moved, 9, 19, 2, 2));
    EXPECT_FALSE(TouchManager2D::isAnyTouchInsideWithPhase(TouchPhaseId::Began, 9, 19, 2, 2));
    // Moved one to the right, the rectangle starts at x = 10, so the touch is on its edge and does
    // not count.
    EXPECT_FALSE(TouchManager2D::isAnyTouchInsideWithPhase(TouchPhaseId::Moved, 10, 19, 2, 2));
    // With three numbers it is a circle: centre (10, 21) is 1 away from the touch, inside the
    // radius of 1.5.
    EXPECT_TRUE(TouchManager2D::isAnyTouchInsideWithPhase(TouchPhaseId::Moved, 10, 21, 1.5f));
}

} // namespace
