/*
 * Feeds touches, keys and mouse input to the on-screen controls and checks what reaches Rufus. A
 * ControllerGroup ties the stick and the attack controls to his character and can lock, hint at or
 * destroy them. Touches set through Input take effect when a frame runs, while locks, handleTouch
 * and updatePositionFromMouse are checked straight after the call. The last kind of test uses
 * entity buttons, which need their own entity and sprite engines on the fixture's flat camera.
 */
#include "RufusFixture.h"
#include "app/DesktopControls.h"
#include "core/controller/Kelvane.h"
#include "round/controls/ControllerButton.h"
#include "round/controls/ControllerGroup.h"
#include "round/controls/DummyHitButtonVisual.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"
#include "toolkit/entities/FEntityEngine.h"
#include "toolkit/sprites/SpriteEngine.h"

#include <algorithm>
#include <glm/geometric.hpp>

using namespace rufustest;
using engine::Input;

namespace {

class Controls : public RufusTest {
protected:
    void SetUp() override {
        RufusTest::SetUp();
        // The touch area for attacks is a separate object, not a part of the group, so it is put
        // into the world before a test builds its controls.
        Object::create("HitArea")->addComponent<HitCollider>();
    }
    /// Rufus with his controls, placed and started.
    ControllerGroup& controls(PlayerCharacter& r, bool showUI = true) {
        // A second call replaces the group and destroys the one before it, so a reference from an
        // earlier call must not be used again.
        group = std::make_unique<ControllerGroup>(EntityTransform(), showUI);
        group->setCharacter(&r);
        // Callers get the stick only after these frames, since its position on the screen is read
        // at once.
        frames(2);
        return *group;
    }
    std::unique_ptr<ControllerGroup> group;
};

} // namespace

TEST_F(Controls, TheStickSteersRufusAndLettingGoStopsHim) {
    PlayerCharacter& r = rufus();
    SimpleJoystick& stick = *controls(r).joystick();
    const vec2 centre = stick.screenCentre();
    // On a screen of 1280 by 720 this means left of x = 320 and below y = 252, with y counted from
    // the bottom edge.
    EXPECT_LT(centre.x, 1280 * 0.25f);
    EXPECT_LT(centre.y, 720 * 0.35f) << "bottom left";

    Input::touchDown(0, centre);
    frames(1);
    Input::touchMove(0, centre + vec2{400, 0}); // far past the full deflection
    frames(1);
    EXPECT_NEAR(glm::distance(stick.visualTransform->transform().position(), stick.transform().position()),
                stick.maxControllerMoveDistance, 0.01f)
        << "the knob stays on its circle";
    // The drag of 400 pixels goes far beyond the circle, yet the deflection reads about 1, the
    // full value, and does not grow with the distance.
    EXPECT_NEAR(stick.relativePosition.x, 1, 0.05f);
    const vec3 from = r.transform().position();
    seconds(0.5f);
    EXPECT_TRUE(r.moving);
    EXPECT_GT(glm::length(r.transform().position() - from), 3.0f);

    Input::touchDown(1, centre); // a second thumb on the stick is ignored...
    frames(1);
    EXPECT_EQ(stick.controllerTouch.fingerId, 0);
    Input::touchUp(0); // ...until the first lets go: then it stops him,
    // The release and the takeover are checked in separate frames. If the resting finger took over
    // in the same frame, Rufus would never be seen to stop.
    frames(1);
    EXPECT_FALSE(r.moving);
    frames(1); // and the resting thumb takes the stick over
    EXPECT_TRUE(stick.controlledByUser);
    EXPECT_EQ(stick.controllerTouch.fingerId, 1);
}

TEST_F(Controls, LockingTheHeldStickLetsGoAndCentresTheKnob) {
    PlayerCharacter& r = rufus();
    ControllerGroup& g = controls(r);
    SimpleJoystick& stick = *g.joystick();
    Input::touchDown(0, stick.screenCentre());
    frames(1);
    Input::touchMove(0, stick.screenCentre() + vec2{0, 80});
    frames(5);
    ASSERT_TRUE(r.moving);
    // No frame runs between the lock and the checks, so letting go, stopping him and centring the
    // knob must all happen inside the call.
    g.lockMovement();
    EXPECT_FALSE(r.moving);
    EXPECT_FALSE(stick.controlledByUser);
    EXPECT_LT(glm::distance(stick.visualTransform->transform().position(), stick.transform().position()),
              0.01f);
    // The finger is still down during these frames, so a stick that merely let go and was not
    // locked would be grabbed again.
    frames(5);
    EXPECT_FALSE(r.moving) << "a locked stick ignores the finger";
}

TEST_F(Controls, ATapOnTheHitAreaAttacksOnlyWhileTheAttackIsUnlocked) {
    PlayerCharacter& r = rufus();
    ControllerGroup& g = controls(r);
    int attacks = 0;
    struct Listener : engine::Handled {
        int* count;
        void on() { ++*count; }
    } listener;
    listener.count = &attacks;
    r.attackEvent.add(&listener, &Listener::on);
    // About (947, 324), in the right half of the screen and so far from the stick.
    const vec2 spot{1280 * 0.74f, 720 * 0.45f};
    // The locked round comes first and the counter is not reset, so the totals read 0 and then 1.
    for (const bool locked : {true, false}) {
        locked ? g.lockAttack() : g.unlockAttack();
        frames(1);
        // The press and the release each get a frame of their own. The pair must count as one
        // attack, not two.
        Input::touchDown(2, spot);
        frames(1);
        Input::touchUp(2);
        frames(1);
        EXPECT_EQ(attacks, locked ? 0 : 1) << (locked ? "locked" : "unlocked");
    }
}

TEST_F(Controls, LocksAndHintsDoNothingOnceTheControlsAreGone) {
    PlayerCharacter& r = rufus();
    // The attack picture exists only with the UI shown, so both kinds of group go through the same
    // calls.
    for (const bool showUI : {false, true}) {
        ControllerGroup& g = controls(r, showUI);
        g.clearAttentionAndHideAttack();
        seconds(0.5f); // the picture shrinks away and goes
        if (showUI) {
            EXPECT_EQ(g.hitButtonVisual(), nullptr);
        }
        // The group itself lives on after its controls are destroyed. Each call that follows finds
        // no stick and no picture, and must return quietly instead of reaching through a null
        // pointer.
        g.destroyController();
        frames(1);
        g.lockMovement();
        g.unlockMovement();
        g.attentionMove();
        g.stopMoveAttention();
        g.attentionAttack();
        g.clearAttentionAndHideAttack();
        frames(1);
        EXPECT_EQ(g.joystick(), nullptr);
    }
}

TEST_F(Controls, TheDesktopKeysHoldAFingerOnTheStickAndSpaceTapsTheHitArea) {
    PlayerCharacter& r = rufus();
    controls(r);
    DesktopControls desktop;
    int attacks = 0;
    struct Listener : engine::Handled {
        int* count;
        void on() { ++*count; }
    } listener;
    listener.count = &attacks;
    r.attackEvent.add(&listener, &Listener::on);

    Input::pressKey(engine::Key::D);
    const vec3 from = r.transform().position();
    for (int i = 0; i < 30; ++i) {
        // The keys are turned into touches here, before the frame that reads them, and this is
        // repeated every frame for as long as a key is held.
        desktop.apply();
        frames(1);
    }
    EXPECT_TRUE(r.moving);
    const vec3 went = r.transform().position() - from;
    const vec3 along = engine::angleAxis(315, {0, 1, 0}) * vec3{1, 0, 0};
    // Height is dropped and the length evened out, so only the heading counts; 0.99 allows about 8
    // degrees off the screen's right, which is the world's x turned by the 315 degree yaw.
    EXPECT_GT(glm::dot(glm::normalize(vec3{went.x, 0, went.z}), along), 0.99f) << "D pushes the stick right";
    Input::releaseKey(engine::Key::D);
    // One more apply after the key is up lets the finger be lifted; until then the stick would
    // still be held.
    desktop.apply();
    frames(2);
    EXPECT_FALSE(r.moving);

    Input::pressKey(engine::Key::Space);
    desktop.apply();
    frames(1);
    // Space is still down in this second round, which must not start another tap.
    desktop.apply();
    frames(1);
    EXPECT_EQ(attacks, 1) << "one press, one tap";
}

namespace {

class EntityButton : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        // Borrowed from the fixture's world, which keeps owning it; both engines below are given
        // this pointer.
        flat = world->find("Main Camera")->getComponent<engine::Camera>();
        entities = std::make_unique<FEntityEngine>(4, flat, 8);
        sprites = std::make_unique<SpriteEngine>("T2D", flat, 8, 16, 1024, 1024, false, true);
    }
    // The engines hold the world's camera, so they are destroyed before the base class takes the
    // world down, in the reverse of the order they were made.
    void TearDown() override {
        sprites.reset();
        entities.reset();
        Controls::TearDown();
    }
    engine::Camera* flat = nullptr;
    std::unique_ptr<FEntityEngine> entities;
    std::unique_ptr<SpriteEngine> sprites;
};

} // namespace

TEST_F(EntityButton, TakesTheRightHalfOfTheScreenAndGivesItBackWhenGone) {
    ControllerGroup g(EntityTransform(), false);
    {
        ControllerJoystick button(&g, entities.get(), sprites.get());
        ASSERT_EQ(entities->aliveCount(), 1);
        const FEntity& e = entities->entity(button.entityId());
        // The right half is centred at pixel 960, which is 320 from the middle of the screen, so x
        // counts from the middle. The inverse scale factor turns pixels into entity units.
        EXPECT_NEAR(e.position.x, 1280 * 0.25f * Kelvane::screenInverseScaleFactor(), 1e-3f);
        EXPECT_EQ(e.touchData.dimensions, (vec2{640, 720}));
        EXPECT_FALSE(e.touchData.consumeTouches);
        button.disable();
        EXPECT_EQ(entities->aliveCount(), 0);
        // Enabling makes an entity again after disable has removed it, and exactly one. The
        // reference taken above belongs to the old entity and is not used past this point.
        button.enable();
        EXPECT_EQ(entities->aliveCount(), 1);
    }
    // The inner block has ended, so the button's destructor has run by now while the engines are
    // still alive.
    EXPECT_EQ(entities->aliveCount(), 0) << "a destroyed button leaves no entity behind";
}

TEST_F(EntityButton, APressAttacksUnlessLockedAndOtherTouchesDoNothing) {
    PlayerCharacter& r = rufus();
    ControllerGroup& g = controls(r, false);
    int attacks = 0;
    struct Listener : engine::Handled {
        int* count;
        void on() { ++*count; }
    } listener;
    listener.count = &attacks;
    r.attackEvent.add(&listener, &Listener::on);
    ControllerButton button(&g, entities.get(), sprites.get());
    // Each row gives the touch, the lock and the attacks expected. Only a press on an unlocked
    // button counts; a release, a move or a finger rolling in must not attack.
    const struct {
        TouchEventType type;
        bool locked;
        int attacks;
    } cases[] = {
        {TouchEventType::press, false, 1},   {TouchEventType::press, true, 0},
        {TouchEventType::release, false, 0}, {TouchEventType::move, false, 0},
        {TouchEventType::rollIn, false, 0},
    };
    for (const auto& c : cases) {
        // The counter and the lock are both set anew for each row, so the rows do not depend on
        // their order.
        attacks = 0;
        c.locked ? button.lockControl() : button.unlockControl();
        button.handleTouch(c.type, true, 0);
        EXPECT_EQ(attacks, c.attacks) << static_cast<int>(c.type) << (c.locked ? " locked" : "");
    }
}

TEST_F(EntityButton, ItsHintShowsThePictureBouncingSixTimesUntilStopped) {
    ControllerGroup g(EntityTransform(), false);
    ControllerButton button(&g, entities.get(), sprites.get());
    EXPECT_EQ(button.spriteId(), -1) << "no picture until a hint";
    button.startAttention();
    ASSERT_NE(button.spriteId(), -1);
    // The id is kept because the button forgets it when the hint stops, and the check of the alive
    // list below needs it.
    const int picture = button.spriteId();
    EXPECT_EQ(sprites->aliveTweenCount(picture), 6);
    button.stopAttention();
    EXPECT_EQ(button.spriteId(), -1);
    // An id of -1 shows only that the button let go of its picture. The list shows that the sprite
    // itself was freed too.
    const auto alive = sprites->aliveList();
    EXPECT_EQ(std::find(alive.begin(), alive.end(), picture), alive.end());
}

// Calls the mouse step by hand, without world frames, so each stage sees just the input set for
// it. Input::beginFrame marks where one frame's input ends, which keeps a press or release from
// being read as new in the next stage.
TEST_F(Controls, TheMouseStepGrabsByButtonOrKeysAndFreesAsItShould) {
    PlayerCharacter& r = rufus();
    SimpleJoystick& stick = *controls(r).joystick();
    int pressed = 0, released = 0;
    struct Listener : engine::Handled {
        int* p;
        int* r;
        void press() { ++*p; }
        void release() { ++*r; }
    } listener;
    listener.p = &pressed;
    listener.r = &released;
    stick.joystickPressed.add(&listener, &Listener::press);
    stick.joystickReleased.add(&listener, &Listener::release);
    // Taken once as the fixed point for every knob distance, since the knob moves and the stick
    // does not.
    const vec3 centre = stick.transform().position();
    const auto knobOffset = [&] {
        return glm::distance(stick.visualTransform->transform().position(), centre);
    };

    // A press away from the stick grabs nothing.
    Input::setMousePosition({1000, 600});
    Input::setMouseButton(engine::MouseButton::Left, true);
    stick.updatePositionFromMouse();
    EXPECT_FALSE(stick.controlledByUser);
    Input::setMouseButton(engine::MouseButton::Left, false);
    Input::beginFrame();

    // A press on it grabs; dragging far keeps the knob on its circle; letting go frees it quietly.
    Input::setMousePosition(stick.screenCentre());
    Input::setMouseButton(engine::MouseButton::Left, true);
    stick.updatePositionFromMouse();
    EXPECT_TRUE(stick.controlledByUser);
    EXPECT_EQ(pressed, 1);
    Input::beginFrame();
    // The pointer leaves the stick while the button is held. The grab must last, with the knob
    // kept at its greatest distance.
    Input::setMousePosition(stick.screenCentre() + vec2{300, 0});
    stick.updatePositionFromMouse();
    EXPECT_NEAR(knobOffset(), stick.maxControllerMoveDistance, 0.01f);
    Input::setMouseButton(engine::MouseButton::Left, false);
    stick.updatePositionFromMouse();
    EXPECT_FALSE(stick.controlledByUser);
    EXPECT_EQ(released, 0) << "letting go of the button sends nothing";
    EXPECT_LT(knobOffset(), 0.01f) << "a free knob rests in the centre";
    Input::beginFrame();

    // A movement key grabs; letting go of every key frees with the signal.
    Input::pressKey(engine::Key::Up);
    stick.updatePositionFromMouse();
    EXPECT_TRUE(stick.controlledByUser);
    // A key has no distance of its own, so it pushes the knob all the way out.
    EXPECT_NEAR(knobOffset(), stick.maxControllerMoveDistance, 0.01f);
    Input::releaseKey(engine::Key::Up);
    Input::beginFrame();
    stick.updatePositionFromMouse();
    EXPECT_FALSE(stick.controlledByUser);
    // Unlike the mouse button, letting go of the last key does raise the release event, so the
    // count goes from 0 to 1 here.
    EXPECT_EQ(released, 1);

    // Locked, it grabs nothing.
    stick.lockController();
    released = 0;
    // W goes down only after the lock, so this is a fresh key press that would otherwise be able
    // to grab the stick.
    Input::pressKey(engine::Key::W);
    stick.updatePositionFromMouse();
    EXPECT_FALSE(stick.controlledByUser);
}
