// Buttons and touches: a click calls the button's named operation once; a press that begins off
// the button, or slides off it, is no click; two fingers on two buttons click both; what lies
// behind a touchable widget gets nothing; and content naming an operation nobody has fails.
#include "WidgetFixture.h"
#include "engine/render/Camera.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIEventTrigger.h"
#include "engine/widgets/UIPanel.h"

using namespace widgets_test;

namespace {

/// Stands for a hit area that hears clicks by the name the toolkit sends, and counts presses.
struct HitArea : Component {
    int clicks = 0, presses = 0, releases = 0;
    void OnClick() { ++clicks; }
    void pressed() { ++presses; }
    void released() { ++releases; }
    void describe(Fields& f) override {
        f.operation<&HitArea::OnClick>("OnClick");
        f.operation<&HitArea::pressed>("OnHitPressed");
        f.operation<&HitArea::released>("OnHitReleased");
    }
};

/// Stands for a menu view whose operations buttons call.
struct Counter : Component {
    int plays = 0, shops = 0;
    void play() { ++plays; }
    void shop() { ++shops; }
    void describe(Fields& f) override {
        f.operation<&Counter::play>("UI_Play");
        f.operation<&Counter::shop>("UI_Shop");
    }
};

// Two buttons 200 x 100 at x = -200 and 200 of a 1280 x 720 screen: their middles are the
// pixels (440, 360) and (840, 360).
const std::string MenuTemplate = R"(
object: Menu
components:
  - UIRoot: {}
children:
  - object: Logic
    components:
      - Counter: {}
  - object: Play
    position: [-200, 0, 0]
    components:
      - UISprite: { size: [200, 100] }
      - UIBoxCollider: {}
      - UIButton: { target: "Logic#Counter", operation: UI_Play }
  - object: Shop
    position: [200, 0, 0]
    components:
      - UISprite: { size: [200, 100] }
      - UIBoxCollider: {}
      - UIButton: { target: "Logic#Counter", operation: UI_Shop }
)";
const vec2 PlayAt{440, 360}, ShopAt{840, 360};

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ComponentTypes::add<Counter>("Counter");
        ComponentTypes::add<HitArea>("HitArea");
        write("Views/Menu.yaml", MenuTemplate);
        const auto menuTemplate = Template::load("Views/Menu");
        ASSERT_NE(menuTemplate, nullptr);
        menu = menuTemplate->instantiate();
        counter = menu->find("Logic")->getComponent<Counter>();
        play = menu->find("Play")->getComponent<UIButton>();
        frame(); // drawn once, so the buttons can be found under a finger
    }

    Object* menu = nullptr;
    Counter* counter = nullptr;
    UIButton* play = nullptr;
};

TEST_F(ButtonTest, AClickCallsTheNamedOperationOnce) {
    int signalled = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&signalled};
    play->clicked.add(&listener, &Listener::heard);

    Input::touchDown(0, PlayAt);
    frames(10);
    EXPECT_EQ(play->state(), UIButtonState::Pressed);
    EXPECT_LT(play->transform().localScale().x, 0.95f) << "a held button shrinks";
    EXPECT_EQ(counter->plays, 0) << "a press alone is no click";
    Input::touchUp(0);
    frames(10);
    EXPECT_EQ(counter->plays, 1);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(counter->shops, 0);
    EXPECT_EQ(play->state(), UIButtonState::Normal);
    EXPECT_NEAR(play->transform().localScale().x, 1, 1e-4f) << "and comes back";

    tap(ShopAt);
    EXPECT_EQ(counter->shops, 1);
    EXPECT_EQ(counter->plays, 1);

    Input::setMousePosition(PlayAt); // the pointer over it, no button held
    frames(10);
    EXPECT_EQ(play->state(), UIButtonState::Hover);
    EXPECT_GT(play->transform().localScale().x, 1.02f) << "a button under the pointer grows a little";
    Input::setMousePosition({10, 10});
    frames(10);
    EXPECT_EQ(play->state(), UIButtonState::Normal);
}

TEST_F(ButtonTest, APressThatBeginsOffTheButtonOrSlidesOffIsNoClick) {
    drag(PlayAt - vec2(160, 0), PlayAt, 5); // lands beside it, lifts on it
    EXPECT_EQ(counter->plays, 0);
    drag(PlayAt, PlayAt - vec2(160, 0), 5); // lands on it, lifts beside it
    EXPECT_EQ(counter->plays, 0);
    drag(PlayAt, PlayAt + vec2(0, 20), 3); // slides, but stays on it and within a tap's reach
    EXPECT_EQ(counter->plays, 1);
    Input::touchDown(0, PlayAt);
    frame();
    Input::touchCancel(0); // the system took the finger away
    frames(2);
    EXPECT_EQ(counter->plays, 1);

    play->setIsEnabled(false);
    tap(PlayAt);
    EXPECT_EQ(counter->plays, 1) << "a disabled button takes no clicks";
}

TEST_F(ButtonTest, TwoFingersOnTwoButtonsClickBoth) {
    auto* shop = menu->find("Shop")->getComponent<UIButton>();
    Input::touchDown(0, PlayAt);
    Input::touchDown(1, ShopAt);
    frames(2);
    EXPECT_EQ(play->state(), UIButtonState::Pressed);
    EXPECT_EQ(shop->state(), UIButtonState::Pressed);
    Input::touchMove(0, PlayAt + vec2(5, 0)); // each finger keeps to its own button
    Input::touchUp(1);
    frame();
    EXPECT_EQ(counter->shops, 1);
    EXPECT_EQ(counter->plays, 0) << "the other finger still holds its button";
    EXPECT_EQ(play->state(), UIButtonState::Pressed);
    Input::touchUp(0);
    frame();
    EXPECT_EQ(counter->plays, 1);

    // Landing in the same frame and lifting in the same frame.
    Input::touchDown(0, ShopAt);
    Input::touchDown(1, PlayAt);
    frame();
    Input::touchUp(0);
    Input::touchUp(1);
    frame();
    EXPECT_EQ(counter->shops, 2);
    EXPECT_EQ(counter->plays, 2);
}

TEST_F(ButtonTest, WhatLiesBehindATouchableWidgetGetsNothing) {
    // A dialog's full-screen blocker on a panel above the buttons.
    Object* dialog = Object::create("Dialog", menu);
    dialog->addComponent<UIPanel>()->setDepth(5);
    auto& blocker = sprite(*dialog, {2000, 2000});
    blocker.object().addComponent<UIBoxCollider>();
    frame();
    EXPECT_EQ(world->system<Widgets>()->objectAt(PlayAt), &blocker.object());
    tap(PlayAt);
    tap(ShopAt);
    EXPECT_EQ(counter->plays + counter->shops, 0);

    // Within one panel, the deeper widget is on top, whatever the order of the objects.
    dialog->setActive(false);
    auto& cover = sprite(*menu, {200, 100}, {-200, 0, 0}, "Cover");
    cover.object().addComponent<UIBoxCollider>();
    cover.setDepth(-1);
    frame();
    tap(PlayAt);
    EXPECT_EQ(counter->plays, 1) << "the cover lies below the button";
    cover.setDepth(1);
    frame();
    tap(PlayAt);
    EXPECT_EQ(counter->plays, 1) << "now above it";
}

TEST_F(ButtonTest, ContentNamingAnOperationNobodyHasFails) {
    std::string broken = MenuTemplate;
    broken.replace(broken.find("UI_Shop"), 7, "UI_Quit");
    write("Broken/Menu.yaml", broken);
    const std::vector<std::string> problems = ContentCheck::run("Broken");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Menu.yaml:20:"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("UIButton: Counter has no operation 'UI_Quit'"), std::string::npos)
        << problems[0];

    // Without a target the button looks for the operation on its object and above.
    write("Loose/Menu.yaml", R"(
object: Menu
components:
  - UIRoot: {}
  - Counter: {}
children:
  - object: Play
    components:
      - UIButton: { operation: UI_Play }
  - object: Stray
    components:
      - UIButton: { operation: UI_Nothing }
)");
    const std::vector<std::string> loose = ContentCheck::run("Loose");
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_NE(loose[0].find("Menu.yaml:12:"), std::string::npos) << loose[0];
    EXPECT_NE(loose[0].find("'UI_Nothing'"), std::string::npos) << loose[0];
}

TEST_F(ButtonTest, TriggersAndClickHandlersHearTheFingers) {
    write("Views/Hit.yaml", R"(
object: HitCollider
components:
  - UIRoot: {}
children:
  - object: Area
    components:
      - UIBoxCollider: { size: [400, 300] }
      - HitArea: {}
      - UIEventTrigger:
          onPress: { operation: OnHitPressed }
          onRelease: { target: "Area#HitArea", operation: OnHitReleased }
)");
    menu->setActive(false);
    Object* hit = Template::load("Views/Hit")->instantiate();
    auto* area = hit->find("Area")->getComponent<HitArea>();
    frame();
    Input::touchDown(0, {640, 360});
    frame();
    EXPECT_EQ(area->presses, 1);
    EXPECT_EQ(area->releases, 0);
    Input::touchUp(0);
    frame();
    EXPECT_EQ(area->releases, 1);
    EXPECT_EQ(area->clicks, 1) << "a click calls the object's OnClick";
    drag({640, 360}, {900, 360}, 4); // lifts outside: released, but no click
    EXPECT_EQ(area->releases, 2);
    EXPECT_EQ(area->clicks, 1);
}

TEST_F(ButtonTest, ButtonsOnACanvasInTheWorldTakeTapsThroughTheMainCamera) {
    menu->setActive(false);
    Object* eye = Object::create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 0, -10});
    eye->addComponent<Camera>()->setFieldOfView(60);
    // A sign in the world: a canvas of 100 units to the world unit, turned a little.
    Object* sign = Object::create("Sign");
    sign->transform().setPosition({1, 0, 0});
    sign->transform().setEulerAngles({0, 20, 0});
    sign->transform().setLocalScale(vec3(0.01f));
    auto* ui = sign->addComponent<UIRoot>();
    ui->setSpace(UISpace::World);
    ui->setLayer(0);
    auto& plate = sprite(*sign, {200, 100});
    plate.object().addComponent<UIBoxCollider>();
    auto* button = plate.object().addComponent<UIButton>();
    button->setOnClick(counter, "UI_Play");
    frame();
    const vec2 middle = ui->toScreen(vec3(0));
    EXPECT_NEAR(middle.x, eye->getComponent<Camera>()->worldToScreenPoint({1, 0, 0}).x, 0.01f);
    EXPECT_TRUE(plate.wasDrawn());
    Object* calls = world->find("Sign (draw calls)");
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->transform().position(), sign->transform().position()) << "drawn where the sign is";
    EXPECT_NEAR(calls->transform().lossyScale().x, 0.01f, 1e-6f);
    tap(middle);
    EXPECT_EQ(counter->plays, 1);
    tap(middle + vec2(0, 80)); // above the plate
    EXPECT_EQ(counter->plays, 1);
}

} // namespace
