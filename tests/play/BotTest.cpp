// The bot's two thumbs on a small scene seen from straight above (screen right is +x, screen up
// is +z): the left thumb pushes the stick towards the nearest prop, a pickup about as near, or
// what the tutorial's arrow points at, never past the room's door, and waits by a locked door;
// from behind the wall of a room just entered it goes through the doorway; in reach the right
// thumb taps the hit area, one frame a tap; a Rufus who does not move makes it
// go round; a locked stick leaves only hitting; without Rufus it keeps its thumbs to itself; in a
// menu it taps Play, closes a dialog in the way with the back key and answers an alert no; and on
// the round's real controls Rufus walks to a desk.
#include "Bot.h"

#include "WidgetFixture.h"
#include "app/Game.h"
#include "engine/platform/Alert.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/widgets/UIButton.h"
#include "round/controls/ControllerGroup.h"
#include "round/controls/HitCollider.h"
#include "round/controls/SimpleJoystick.h"
#include "round/pickups/CollectableItem.h"
#include "round/pickups/CollectableLetter.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"
#include "round/player/PlayingStateUILayout.h"
#include "world/health/PropHealth.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

#include <optional>

using namespace widgets_test;
using drive::Bot;

namespace {

class BotTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        camera();
    }

    /// A world of its own for each case, with only the camera in it.
    void freshScene() {
        world.reset();
        Input::reset();
        Input::beginFrame();
        world = std::make_unique<World>();
        world->addSystem<Widgets>();
        camera();
    }

    void camera() {
        Object* game = Object::create("GameCamera");
        game->transform().setPosition({0, 20, 0});
        game->transform().setEulerAngles({90, 0, 0}); // looking straight down
        game->addComponent<Camera>()->setFieldOfView(60);
    }

    Object& rufus() {
        Object* o = Object::create("Rufus");
        o->addComponent<PlayerCharacter>();
        return *o;
    }
    Object& prop(vec3 at) {
        Object* o = Object::create("Desk");
        o->transform().setPosition(at);
        o->addComponent<PropHealth>();
        return *o;
    }
    Object& pickup(vec3 at, bool letter = false) {
        Object* o = Object::create(letter ? "3DLetter" : "Coin");
        o->transform().setPosition(at);
        if (letter) {
            o->addComponent<CollectableLetter>();
        } else {
            o->addComponent<CollectableItem>();
        }
        return *o;
    }

    /// The bot's touch for a finger this frame, if it has one down.
    static std::optional<Touch> finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t;
        return std::nullopt;
    }

    /// Runs `n` frames with the bot's thumbs.
    void play(Bot& bot, int n) {
        for (int i = 0; i < n; ++i) {
            bot.act();
            frame();
        }
    }

    /// Where the stick thumb pushes, from where it landed, after a few frames.
    vec2 push(Bot& bot) {
        bot.act();
        const std::optional<Touch> landed = finger(Bot::StickFinger);
        EXPECT_TRUE(landed) << "the left thumb lands on the stick";
        if (!landed) return vec2(0);
        EXPECT_LT(landed->position.x, 640) << "in the lower left";
        EXPECT_LT(landed->position.y, 360);
        frame();
        play(bot, 3);
        bot.act();
        const std::optional<Touch> now = finger(Bot::StickFinger);
        frame();
        return now ? now->position - landed->position : vec2(0);
    }
};

TEST_F(BotTest, TheStickPushesTowardsTheNearestPropOrAPickupAboutAsNearOrALetterAnywhere) {
    struct Case {
        const char* what;
        std::vector<vec3> props;
        std::optional<vec3> coin;
        vec2 expected;
        Bot::Aim aim;
        int arrowOver = -1;  // the prop the tutorial's arrow hangs over
        bool letter = false; // the pickup is a letter of the day's word
    };
    const Case cases[] = {
        {"a prop to the right", {{6, 0, 0}}, {}, {1, 0}, Bot::Aim::Prop},
        {"a prop ahead", {{0, 0, 6}}, {}, {0, 1}, Bot::Aim::Prop},
        {"the nearer of two", {{-5, 0, 0}, {9, 0, 0}}, {}, {-1, 0}, Bot::Aim::Prop},
        {"a coin a little farther than a prop", {{0, 0, -4}}, vec3(5, 0, 0), {1, 0}, Bot::Aim::Pickup},
        {"a prop much nearer than a coin", {{0, 0, -2}}, vec3(6.5f, 0, 0), {0, -1}, Bot::Aim::Prop},
        {"the one an arrow points at", {{-4, 0, 0}, {0, 0, 8}}, {}, {0, 1}, Bot::Aim::Prop, 1},
        {"a letter across the room", {{0, 0, -2}}, vec3(12, 0, 0), {1, 0}, Bot::Aim::Pickup, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshScene();
        rufus();
        for (size_t i = 0; i < c.props.size(); ++i) {
            Object& p = prop(c.props[i]);
            if (static_cast<int>(i) == c.arrowOver) Object::create("TutorialArrow(Clone)", &p);
        }
        if (c.coin) pickup(*c.coin, c.letter);
        frame();
        Bot bot(1);
        const vec2 pushed = push(bot);
        ASSERT_GT(glm::length(pushed), 20) << "pushed well away from where it landed";
        EXPECT_GT(glm::dot(glm::normalize(pushed), c.expected), 0.95f);
        EXPECT_EQ(bot.aim(), c.aim);
    }
}

TEST_F(BotTest, TheLeftThumbHoldsTheJoystickWhereItShowsAndPushesItAllTheWay) {
    // The controls' own flat camera, and the joystick it draws, placed in its corner.
    Object* eye = Object::create("Controls Camera");
    eye->transform().setPosition({0, 0, -10});
    auto* flat = eye->addComponent<Camera>();
    flat->setProjection(Projection::Orthographic);
    flat->setOrthographicSize(5);
    Object* holder = Object::create("SimpleJoystick");
    auto* stick = holder->addComponent<SimpleJoystick>();
    rufus();
    prop({6, 0, 0});
    frames(2);
    const vec2 centre = stick->screenCentre();
    ASSERT_GT(stick->screenReach(), 1);
    Bot bot(1);
    bot.act();
    const auto landed = finger(Bot::StickFinger);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(landed->position.x, centre.x, 1);
    EXPECT_NEAR(landed->position.y, centre.y, 1);
    frame();
    bot.act();
    const auto pushed = finger(Bot::StickFinger);
    ASSERT_TRUE(pushed);
    EXPECT_GE(pushed->position.x - centre.x, stick->screenReach()) << "all the way towards the desk";
    EXPECT_NEAR(pushed->position.y, centre.y, 1);
}

TEST_F(BotTest, AStickThatTakesNoThumbLeavesOnlyHitting) {
    Game::registerEverything();
    write("Stick.yaml", R"(
object: Stick
components:
  - SimpleJoystick: { collider: Grab }
children:
  - object: Grab
    components:
      - CircleCollider2D: {}
)");
    const auto prefab = Template::load("Stick");
    ASSERT_NE(prefab, nullptr);
    auto* stick = prefab->instantiate()->getComponent<SimpleJoystick>();
    rufus();
    prop({6, 0, 0}); // out of reach: a free stick would walk him there
    frames(2);
    stick->lockController();
    ASSERT_TRUE(stick->isLocked());
    Bot bot(1);
    int taps = 0;
    for (int i = 0; i < 60; ++i) {
        bot.act();
        EXPECT_FALSE(finger(Bot::StickFinger));
        if (const auto t = finger(Bot::HitFinger); t && t->phase == TouchPhase::Began) ++taps;
        frame();
    }
    EXPECT_GE(taps, 3);
    stick->unLockController();
    play(bot, 2);
    EXPECT_TRUE(finger(Bot::StickFinger)) << "unlocked, the thumb goes back on it";
}

TEST_F(BotTest, TheDoorBoundsTheRoomAndALockedOneIsWaitedFor) {
    // A room along +z with its door 10 ahead; beyond the door, the next room's props.
    Object* roomObject = Object::create("Room");
    auto* room = roomObject->addComponent<Room>();
    Object* door = Object::create("Door", roomObject);
    door->transform().setPosition({0, 0, 10});
    door->addComponent<PropHealth>()->setInvulrable(true); // the tutorial's, before its lesson
    door->addComponent<NextRoomDoor>();
    room->activate();
    ASSERT_EQ(Room::getLatestRoom(), room);
    Object& him = rufus();
    him.transform().setPosition({0, 0, 8});
    Object& inRoom = prop({0, 0, 0});
    prop({0, 0, 13}); // nearer, but behind the door
    frame();

    Bot bot(1);
    vec2 pushed = push(bot);
    ASSERT_GT(glm::length(pushed), 20);
    EXPECT_GT(glm::dot(glm::normalize(pushed), vec2(0, -1)), 0.95f) << "to the desk in the room";
    EXPECT_EQ(bot.aim(), Bot::Aim::Prop);

    engine::destroy(&inRoom);
    him.transform().setPosition({0, 0, 2});
    bot.letGo(); // so the thumb lands afresh
    frame();
    pushed = push(bot);
    ASSERT_GT(glm::length(pushed), 20);
    EXPECT_GT(glm::dot(glm::normalize(pushed), vec2(0, 1)), 0.95f) << "nothing left: to the door, to wait";
    EXPECT_EQ(bot.aim(), Bot::Aim::Wander);

    // Its lesson come, an arrow over it: the door itself.
    door->getComponent<PropHealth>()->setInvulrable(false);
    Object::create("TutorialArrow(Clone)", door);
    play(bot, 20);
    EXPECT_EQ(bot.aim(), Bot::Aim::Door);
}

TEST_F(BotTest, FromBehindTheWallOfAFreshlyEnteredRoomItGoesThroughTheDoorway) {
    // The room just entered runs from z 0 to its door at 24; Rufus still stands in the room
    // before, off to the side of the doorway at x 0, with a desk just beyond the wall ahead.
    Object* roomObject = Object::create("Room");
    auto* room = roomObject->addComponent<Room>();
    Object* door = Object::create("Door", roomObject);
    door->transform().setPosition({0, 0, Room::RoomLength});
    door->addComponent<PropHealth>();
    door->addComponent<NextRoomDoor>();
    room->activate();
    Object& him = rufus();
    him.transform().setPosition({8, 0, -1.5f});
    prop({8, 0, 4});
    frame();

    Bot bot(1);
    vec2 pushed = push(bot);
    ASSERT_GT(glm::length(pushed), 20);
    EXPECT_LT(glm::normalize(pushed).x, -0.95f) << "along the wall to the doorway, not into it";

    him.transform().setPosition({0.5f, 0, -1.5f}); // in line with the doorway
    bot.letGo();
    frame();
    pushed = push(bot);
    ASSERT_GT(glm::length(pushed), 20);
    EXPECT_GT(glm::dot(glm::normalize(pushed), vec2(0, 1)), 0.95f) << "through it";

    him.transform().setPosition({8, 0, 2}); // through it
    bot.letGo();
    frame();
    pushed = push(bot);
    ASSERT_GT(glm::length(pushed), 20);
    EXPECT_GT(glm::dot(glm::normalize(pushed), vec2(0, 1)), 0.95f) << "in the room: straight to the desk";
}

TEST_F(BotTest, ACoinItCannotTakeIsLeftAloneForTheDeskFurtherOff) {
    // Nearer than the desk, each of them: one still flying high, one lost under the floor and
    // one thrown over the door's wall into the next room.
    Object* roomObject = Object::create("Room");
    auto* room = roomObject->addComponent<Room>();
    Object* door = Object::create("Door", roomObject);
    door->transform().setPosition({0, 0, 10});
    door->addComponent<PropHealth>();
    door->addComponent<NextRoomDoor>();
    room->activate();
    Object& him = rufus();
    him.transform().setPosition({0, 0, 8});
    prop({0, 0, 2});
    struct Case {
        const char* name;
        vec3 at;
    };
    for (const Case& c : {Case{"flying", {0, 40, 9.5f}}, Case{"under the floor", {0, -1.45f, 9.5f}},
                          Case{"over the wall", {0, 0, 10.7f}}}) {
        Object& coin = pickup(c.at);
        frame();
        Bot bot(1);
        const vec2 pushed = push(bot);
        ASSERT_GT(glm::length(pushed), 20) << c.name;
        EXPECT_GT(glm::dot(glm::normalize(pushed), vec2(0, -1)), 0.95f) << c.name << ": to the desk";
        EXPECT_EQ(bot.aim(), Bot::Aim::Prop) << c.name;
        bot.letGo();
        engine::destroy(&coin);
        frame();
    }
}

TEST_F(BotTest, InReachTheRightThumbTapsTheHitAreaOneFrameATap) {
    rufus();
    prop({1, 0, 0});
    frame();
    Bot bot(1);
    int taps = 0, framesDown = 0;
    for (int i = 0; i < 90; ++i) {
        bot.act();
        if (const auto t = finger(Bot::HitFinger)) {
            ++framesDown;
            if (t->phase == TouchPhase::Began) ++taps;
            EXPECT_GT(t->position.x, 640) << "on the right half";
        }
        frame();
    }
    EXPECT_GE(taps, 4) << "about one every 0.3 s";
    EXPECT_EQ(framesDown, taps) << "each tap lifts the frame after it lands";
    EXPECT_EQ(bot.aim(), Bot::Aim::Prop);
}

TEST_F(BotTest, ARufusWhoDoesNotMoveHitsOutAndThenGoesRound) {
    rufus(); // nothing moves him: as if a globe stood between him and the desk
    prop({6, 0, 0});
    frame();
    Bot bot(1);
    play(bot, 85); // nearly the time it allows for getting nowhere
    // First he hits out at what holds him up, the desk still out of reach.
    int taps = 0;
    for (int i = 0; i < 60; ++i) {
        bot.act();
        if (const auto t = finger(Bot::HitFinger); t && t->phase == TouchPhase::Began) ++taps;
        frame();
    }
    EXPECT_GE(taps, 3) << "hits out at what is in the way";
    EXPECT_EQ(bot.aim(), Bot::Aim::Prop) << "still after the desk";
    play(bot, 30); // still held up when next it looks: the thumb lands afresh to go round
    std::optional<vec2> landed, pushed;
    for (int i = 0; i < 20; ++i) {
        bot.act();
        if (const auto t = finger(Bot::StickFinger)) {
            if (t->phase == TouchPhase::Began) landed = t->position;
            pushed = t->position;
        }
        frame();
    }
    ASSERT_TRUE(landed && pushed);
    const vec2 way = *pushed - *landed;
    ASSERT_GT(glm::length(way), 20);
    EXPECT_LT(std::abs(glm::normalize(way).x), 0.2f) << "sideways to the desk";
    play(bot, 60);
    EXPECT_EQ(bot.aim(), Bot::Aim::Wander) << "and leaves the desk alone for a while";
}

TEST_F(BotTest, WithoutRufusItKeepsItsThumbsToItself) {
    prop({1, 0, 0});
    pickup({0, 0, 1});
    frame();
    Bot bot(1);
    for (int i = 0; i < 60; ++i) {
        bot.act();
        EXPECT_FALSE(finger(Bot::StickFinger));
        EXPECT_FALSE(finger(Bot::HitFinger));
        frame();
    }
    EXPECT_EQ(bot.aim(), Bot::Aim::None);
}

TEST_F(BotTest, InAMenuItTapsPlay) {
    UIRoot& ui = canvas();
    int clicks = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&clicks};
    for (const char* name : {"Missions", "Play"}) {
        auto& face = sprite(ui.object(), {200, 100}, {name[0] == 'P' ? 200.0f : -200.0f, 0, 0}, name);
        face.object().addComponent<UIBoxCollider>();
        auto* b = face.object().addComponent<UIButton>();
        if (name[0] == 'P') b->clicked.add(&listener, &Listener::heard);
    }
    frame();
    Bot bot(1);
    play(bot, 5);
    EXPECT_EQ(clicks, 1);
    play(bot, 60);
    EXPECT_EQ(clicks, 1) << "then it waits to see where that leads";
}

TEST_F(BotTest, ADialogOverPlayIsClosedWithTheBackKeyAndAnAlertIsAnsweredNo) {
    UIRoot& ui = canvas();
    int clicks = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&clicks};
    auto& face = sprite(ui.object(), {200, 100}, {0, 0, 0}, "Play");
    face.object().addComponent<UIBoxCollider>();
    face.object().addComponent<UIButton>()->clicked.add(&listener, &Listener::heard);
    auto& dialog = sprite(ui.object(), {600, 400}, {0, 0, -100}, "Dialog");
    dialog.object().addComponent<UIBoxCollider>();
    dialog.object().addComponent<UIButton>();
    frame();
    Bot bot(1);
    int backs = 0;
    for (int i = 0; i < 200; ++i) {
        backs += bot.act();
        frame();
    }
    EXPECT_EQ(backs, 1) << "once, after a moment, then it waits to see";
    EXPECT_EQ(clicks, 0);

    std::optional<std::string> answer;
    Alert::show({"Quit the game", "Are you sure?", "Quit", "Cancel"},
                [&](const std::optional<std::string>& chosen) { answer = chosen.value_or("dismissed"); });
    play(bot, 60);
    EXPECT_EQ(answer, "Cancel");
}

TEST_F(BotTest, OnTheRealControlsRufusWalksToTheDeskAndTheHitAreaHearsTheTaps) {
    // The round's touch controls as the player record makes them, with a joystick template of
    // this test's own (a knob-sized grab area) and the controls' flat camera.
    Game::registerEverything();
    write("SimpleJoystick.yaml", R"(
object: SimpleJoystick
components:
  - SimpleJoystick: { visualTransform: Knob, collider: Knob }
children:
  - object: Knob
    components:
      - CircleCollider2D: { radius: 0.5 }
)");
    Object* eye = Object::create("Controls Camera");
    eye->transform().setPosition({0, 0, -10});
    auto* flat = eye->addComponent<Camera>();
    flat->setProjection(Projection::Orthographic);
    flat->setOrthographicSize(5);
    Object::create("Hit area")->addComponent<HitCollider>();
    Object& him = *Object::create("Rufus");
    him.addComponent<PlayerMovement>()->setMovementSpeed(5); // the round's speed totals would set it
    him.addComponent<PlayerCharacter>();
    ControllerGroup controls(PlayingStateUILayout::ControllerGroupTransformsIpad()[0], true);
    controls.setCharacter(him.getComponent<PlayerCharacter>());
    ASSERT_NE(controls.joystick(), nullptr);
    struct Hits {
        int count = 0;
        void heard() { ++count; }
    } hits;
    HitCollider::onPress.add(&hits, &Hits::heard);
    frames(2);

    Bot bot(1);
    Object& desk = prop({0, 0, 0});
    for (const vec3 way : {vec3(1, 0, 0), vec3(0, 0, 1), vec3(-1, 0, 0), vec3(0, 0, -1)}) {
        SCOPED_TRACE(fmt::format("towards {} {}", way.x, way.z));
        const vec3 start = him.transform().position();
        desk.transform().setPosition(start + way * 6.0f);
        hits.count = 0;
        play(bot, 150);
        const vec3 moved = him.transform().position() - start;
        EXPECT_GT(glm::dot(moved, way), 3) << "he walked up to it";
        EXPECT_LT(std::abs(glm::dot(moved, vec3(way.z, 0, way.x))), 1.5f) << "more or less straight";
        EXPECT_GE(hits.count, 3) << "and the taps reached the hit area";
    }
    HitCollider::onPress.removeAll(&hits);
    controls.destroyController();
}

} // namespace
