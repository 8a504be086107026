#include "RufusFixture.h"
#include "app/DesktopControls.h"
#include "round/controls/ControllerGroup.h"
#include "round/controls/DummyHitButtonVisual.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"

#include <glm/geometric.hpp>

using namespace rufustest;
using engine::Input;

namespace {

class Controls : public RufusTest {
protected:
    void SetUp() override {
        RufusTest::SetUp();
        Object::create("HitArea")->addComponent<HitCollider>();
    }
    /// Rufus with his controls, placed and started.
    ControllerGroup& controls(PlayerCharacter& r, bool showUI = true) {
        group = std::make_unique<ControllerGroup>(EntityTransform(), showUI);
        group->setCharacter(&r);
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
    EXPECT_LT(centre.x, 1280 * 0.25f);
    EXPECT_LT(centre.y, 720 * 0.35f) << "bottom left";

    Input::touchDown(0, centre);
    frames(1);
    Input::touchMove(0, centre + vec2{400, 0}); // far past the full deflection
    frames(1);
    EXPECT_NEAR(glm::distance(stick.visualTransform->transform().position(), stick.transform().position()),
                stick.maxControllerMoveDistance, 0.01f)
        << "the knob stays on its circle";
    EXPECT_NEAR(stick.relativePosition.x, 1, 0.05f);
    const vec3 from = r.transform().position();
    seconds(0.5f);
    EXPECT_TRUE(r.moving);
    EXPECT_GT(glm::length(r.transform().position() - from), 3.0f);

    Input::touchDown(1, centre); // a second thumb on the stick is ignored...
    frames(1);
    EXPECT_EQ(stick.controllerTouch.fingerId, 0);
    Input::touchUp(0); // ...until the first lets go: then it stops him,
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
    g.lockMovement();
    EXPECT_FALSE(r.moving);
    EXPECT_FALSE(stick.controlledByUser);
    EXPECT_LT(glm::distance(stick.visualTransform->transform().position(), stick.transform().position()),
              0.01f);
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
    const vec2 spot{1280 * 0.74f, 720 * 0.45f};
    for (const bool locked : {true, false}) {
        locked ? g.lockAttack() : g.unlockAttack();
        frames(1);
        Input::touchDown(2, spot);
        frames(1);
        Input::touchUp(2);
        frames(1);
        EXPECT_EQ(attacks, locked ? 0 : 1) << (locked ? "locked" : "unlocked");
    }
}

TEST_F(Controls, LocksAndHintsDoNothingOnceTheControlsAreGone) {
    PlayerCharacter& r = rufus();
    for (const bool showUI : {false, true}) {
        ControllerGroup& g = controls(r, showUI);
        g.clearAttentionAndHideAttack();
        seconds(0.5f); // the picture shrinks away and goes
        if (showUI) {
            EXPECT_EQ(g.hitButtonVisual(), nullptr);
        }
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
        desktop.apply();
        frames(1);
    }
    EXPECT_TRUE(r.moving);
    const vec3 went = r.transform().position() - from;
    const vec3 along = engine::angleAxis(315, {0, 1, 0}) * vec3{1, 0, 0};
    EXPECT_GT(glm::dot(glm::normalize(vec3{went.x, 0, went.z}), along), 0.99f) << "D pushes the stick right";
    Input::releaseKey(engine::Key::D);
    desktop.apply();
    frames(2);
    EXPECT_FALSE(r.moving);

    Input::pressKey(engine::Key::Space);
    desktop.apply();
    frames(1);
    desktop.apply();
    frames(1);
    EXPECT_EQ(attacks, 1) << "one press, one tap";
}
