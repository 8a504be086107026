/*
 * Checks the tutorial from the first EnterGame to the broken door, and what takes its place in
 * later rounds. The stored RoundCount decides which of the two a round gets. The first tests take
 * the parts singly: the round count, the desk task, the weaker props and the arrows over targeted
 * types. The lesson tests then run the whole chain by raising the events that walking, attacking,
 * breaking props and breaking the door would raise, and read the instruction after each. Targets
 * and several events are static, so they outlive a test and have to be cleared or unhooked.
 */
#include "../../round/PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/resources/Template.h"
#include "progression/tutorial/PropTutorialTargetable.h"
#include "progression/tutorial/TutorialModule.h"
#include "progression/tutorial/TutorialTasks.h"
#include "round/game/GameModule.h"
#include "round/player/Player.h"
#include "round/player/PlayerCharacter.h"
#include "round/player/PlayerMovement.h"
#include "world/health/PropHealth.h"
#include "world/props/BaseProp.h"
#include "world/rooms/NextRoomDoor.h"

#include <limits>

namespace pickuptest {
namespace {

class Tutorial : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // The arrow the props put over themselves is made from this template, and arrowOf looks
        // for its clone by name.
        write("TutorialArrow/TutorialArrow.yaml", "object: TutorialArrow\n");
        // The targeted types are static. Left over from an earlier test, they would give new props
        // an arrow at once.
        PropTutorialTargetable::clearTargets();
    }
    /// A prop of the type under a room root of that name, made the way a room's placeholder makes it.
    engine::Object& prop(PropType type, const char* roomName = "TutorialRoom01", int maxHealth = 25) {
        engine::Object* room = engine::Object::create(roomName);
        // Created unplaced so that type, health and the room above are all set before the
        // components wake in place(). Those are what decide the starting health, the
        // invulnerability and the arrow. Placed first, a prop would wake without knowing its type
        // or its room.
        engine::Object* made = engine::Object::createUnplaced("Prop");
        made->transform().setPosition({4, 0, 2});
        made->addComponent<PropTypeComponent>()->myType = type;
        made->addComponent<PropHealth>()->maxHealth = maxHealth;
        made->addComponent<PropTutorialTargetable>();
        made->place(room);
        return *made;
    }
    // Null as long as the prop has no arrow, which the tests use to tell targeted props from the
    // others.
    static engine::Object* arrowOf(engine::Object& p) { return p.find("TutorialArrow(Clone)"); }
};

TEST_F(Tutorial, TheFirstRoundRunsTheTutorialAndLaterRoundsRebuildTheRoomsAndCountDown) {
    SaveManager::saveValue("RoundCount", 0); // a fresh installation
    Kelvane::dispatchEvent(PEventObject{PEvent::EnterGame});
    EXPECT_EQ(SaveManager::loadValueInt("RoundCount"), 1);
    EXPECT_EQ(count(PEvent::LoadRoomSetup), 1u);
    ASSERT_EQ(count(PEvent::EnterTutorial), 1u);
    EXPECT_EQ(heard(PEvent::EnterTutorial)[0].value, 1);
    // Forgets the first round's events, so that the counts below belong to the second round alone.
    recorder->heard.clear();
    Kelvane::dispatchEvent(PEventObject{PEvent::EnterGame});
    EXPECT_EQ(count(PEvent::LoadRoomSetup), 0u) << "a later round waits a frame";
    frames(2);
    EXPECT_EQ(count(PEvent::LoadRoomSetup), 1u);
    EXPECT_EQ(count(PEvent::StartCountdown), 1u);
    EXPECT_EQ(count(PEvent::EnterTutorial), 0u);
}

TEST_F(Tutorial, ARoundCountBelowZeroCountsFromZeroSoTheGameIsNeverNewAgain) {
    // Adding one to a stored -1 would give 0, the count of a fresh installation, and the next
    // round would be a tutorial again. Counting from 0 instead gives 1 for both values, the lowest
    // int included.
    for (const int stored : {-1, std::numeric_limits<int>::min()}) {
        SaveManager::saveValue("RoundCount", stored);
        Kelvane::dispatchEvent(PEventObject{PEvent::EnterGame});
        EXPECT_EQ(SaveManager::loadValueInt("RoundCount"), 1) << "from " << stored;
    }
}

TEST_F(Tutorial, TheDoorBrokenEndsTheLessonAndTheCountdownFollows) {
    Kelvane::dispatchEvent(PEventObject{PEvent::TutorialDone});
    // Both times are measured from the event: the lesson is left about 1.6 s after it and the
    // countdown starts about 1 s later still.
    const float done = engine::Time::time();
    seconds(3);
    EXPECT_NEAR(lastTime(PEvent::ExitTutorial) - done, 1.6f, 0.05f);
    EXPECT_NEAR(lastTime(PEvent::StartCountdown) - done, 2.6f, 0.05f);
}

TEST_F(Tutorial, TheDeskLessonNeedsATableAndAChairInEitherOrder) {
    for (bool chairFirst : {true, false}) {
        auto* task = engine::Object::create("Lesson")->addComponent<TutorialSmashDesk>();
        int done = 0;
        struct Ears {
            int* done;
            void on() { ++*done; }
        } ears{&done};
        task->taskCompletedEvent.add(&ears, &Ears::on);
        const auto smash = [](PropType type) {
            engine::Object& p = *engine::Object::create("Prop");
            p.addComponent<PropTypeComponent>()->myType = type;
            BaseProp::PropDestroyed.raise(p.addComponent<BaseProp>());
        };
        // Two props of the same type must not finish the task, so the first is smashed twice
        // before the other type comes. The loop does this once from each side.
        smash(chairFirst ? PropType::Chair : PropType::Table);
        smash(chairFirst ? PropType::Chair : PropType::Table);
        EXPECT_EQ(done, 0);
        smash(chairFirst ? PropType::Table : PropType::Chair);
        EXPECT_EQ(done, 1);
        // The task is already complete, so one more chair must not report it again.
        smash(PropType::Chair);
        EXPECT_EQ(done, 1);
        frames(1);
    }
}

TEST_F(Tutorial, TutorialPropsStartWeakerAndFireExtinguishersCannotBreak) {
    engine::Object& chair = prop(PropType::Chair);
    engine::Object& extinguisher = prop(PropType::FireExtinguisher);
    engine::Object& elsewhere = prop(PropType::Chair, "Classroom01");
    // The same maximum of 25 is given to both chairs. In the tutorial room the chair starts at 15,
    // elsewhere at the full 25, so the room's name makes the difference.
    EXPECT_EQ(chair.getComponent<PropHealth>()->currentHealth, 15);
    EXPECT_TRUE(extinguisher.getComponent<PropHealth>()->isInvulnerable);
    EXPECT_EQ(elsewhere.getComponent<PropHealth>()->currentHealth, 25) << "only the tutorial room's props";
}

TEST_F(Tutorial, ArrowsFloatOverTheTargetedTypesAtTheirHeights) {
    engine::Object& door = prop(PropType::RoomDoor);
    engine::Object& table = prop(PropType::Table);
    engine::Object& chair = prop(PropType::Chair);
    // The props exist before their types are targeted, so the arrows must come from the targeting
    // itself. The door's type is not among the first two, and it stays without an arrow until its
    // turn.
    PropTutorialTargetable::setTargeting(PropType::Table);
    PropTutorialTargetable::setTargeting(PropType::Chair);
    EXPECT_FALSE(arrowOf(door));
    PropTutorialTargetable::setTargeting(PropType::RoomDoor);
    ASSERT_TRUE(arrowOf(door) && arrowOf(table) && arrowOf(chair));
    // All props stand at {4, 0, 2}, so the second number is the arrow's height for the type: 6
    // over the door, 3 over the table and 0 for the chair. The door's arrow is also turned by 270
    // degrees about x.
    EXPECT_EQ(arrowOf(door)->transform().position(), (engine::vec3{4, 6, 2}));
    const engine::vec3 turned = arrowOf(door)->transform().eulerAngles();
    EXPECT_NEAR(turned.x, 270, 0.01f);
    EXPECT_EQ(arrowOf(table)->transform().position(), (engine::vec3{4, 3, 2}));
    EXPECT_EQ(arrowOf(chair)->transform().position(), (engine::vec3{4, 0, 2}));

    // A late prop of a targeted type gets its arrow at once; a repeated target raises nothing.
    engine::Object& lateChair = prop(PropType::Chair);
    EXPECT_TRUE(arrowOf(lateChair));
    int raised = 0;
    struct Ears {
        int* raised;
        void on(PropType) { ++*raised; }
    } ears{&raised};
    PropTutorialTargetable::targetSelectedEvent.add(&ears, &Ears::on);
    PropTutorialTargetable::setTargeting(PropType::Chair);
    EXPECT_EQ(raised, 0);
    // The event is static and the listener a local of this test, so leaving it in would keep a
    // pointer to something gone.
    PropTutorialTargetable::targetSelectedEvent.remove(&ears, &Ears::on);
}

// Adds a player with a body to the tutorial and stops where the first lesson begins, so each test
// starts at "WALK".
class Lessons : public Tutorial {
protected:
    void SetUp() override {
        Tutorial::SetUp();
        // Both components are on the body before it is placed, so either can find the other when
        // they wake.
        engine::Object* body = engine::Object::createUnplaced("Rufus");
        walking = body->addComponent<PlayerMovement>();
        rufus = body->addComponent<PlayerCharacter>();
        body->place();
        player.character = body;
        // The module gets the address of a member of this fixture, and the lessons reach Rufus
        // through it. That is why the list has to be set before EnterTutorial and emptied in
        // TearDown.
        GameModule::instance->players = {&player};
        module = Kelvane::instance()->object().getComponent<TutorialModule>();
        Kelvane::dispatchEvent(IntPEventObject{PEvent::EnterTutorial, 1});
        seconds(1);
        Kelvane::dispatchEvent(PEventObject{PEvent::StartTutorial});
    }
    void TearDown() override {
        // Done before the base class takes the game down, and while the player the list points to
        // still exists.
        GameModule::instance->players.clear();
        Tutorial::TearDown();
    }
    Player player;
    PlayerCharacter* rufus = nullptr;
    PlayerMovement* walking = nullptr;
    TutorialModule* module = nullptr;
};

TEST_F(Lessons, HoldingTheStickEndsTheWalkingLessonAfterASecondAndATapWhenRufusStops) {
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->lastInstruction(), "WALK");
    walking->startMovingEvent.raise();
    // The checks at 0.9 s and 1.1 s enclose the one second of walking after which the lesson ends
    // by itself.
    seconds(0.9f);
    EXPECT_EQ(module->lastInstruction(), "WALK");
    seconds(0.2f);
    EXPECT_EQ(module->lastInstruction(), "SMASH") << "a second of walking";
}

TEST_F(Lessons, TheLessonsRunFromWalkingToTheDoor) {
    // Only 0.2 s of walking, far short of the second that would end the lesson, so it must be the
    // stop that moves on to "SMASH".
    walking->startMovingEvent.raise();
    seconds(0.2f);
    walking->stopMovingEvent.raise();
    EXPECT_EQ(module->lastInstruction(), "SMASH") << "Rufus stopped";
    rufus->attackEvent.raise();
    EXPECT_EQ(module->lastInstruction(), "SMASH YOUR DESK");
    ASSERT_TRUE(PropTutorialTargetable::targetedTypes);
    EXPECT_EQ(*PropTutorialTargetable::targetedTypes,
              (std::vector<PropType>{PropType::Table, PropType::Chair}));
    rufus->attackEvent.raise();
    EXPECT_EQ(module->lastInstruction(), "SMASH YOUR DESK") << "only the first attack counts";
    // Chair and table are the two types just targeted; with both broken the desk lesson is over
    // and the door becomes the last target.
    for (PropType type : {PropType::Chair, PropType::Table}) {
        engine::Object& p = *engine::Object::create("Prop");
        p.addComponent<PropTypeComponent>()->myType = type;
        BaseProp::PropDestroyed.raise(p.addComponent<BaseProp>());
    }
    EXPECT_EQ(module->lastInstruction(), "SMASH THE DOOR");
    EXPECT_EQ(PropTutorialTargetable::targetedTypes->back(), PropType::RoomDoor);
    // Raised twice in a row, because a second broken door must not send TutorialDone again.
    NextRoomDoor::doorBroken.raise(nullptr);
    NextRoomDoor::doorBroken.raise(nullptr);
    EXPECT_EQ(count(PEvent::TutorialDone), 1u) << "the first door broken after the start, once";
}

} // namespace
} // namespace pickuptest
