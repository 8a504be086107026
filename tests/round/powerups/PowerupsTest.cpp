/*
 * Checks how power-ups appear in rooms and how long their effects last. The first half builds
 * numbered rooms with a spawner and reads the name of the object that comes out, which shows
 * whether it was a queued item or a power-up template. The second half starts the freeze and
 * double speed through their static calls, steps time and compares the moments at which the
 * recorder heard their events. The last test does the same for the slow motion at a pickup,
 * reading the time scale itself.
 */
#include "../PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/resources/Template.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerUpEffectModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpawnInstruction.h"
#include "round/powerups/PowerupSpawner.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/powerups/SpawnQueue.h"
#include "world/rooms/Room.h"

namespace pickuptest {
namespace {

/// A queued item that makes an object of its own name.
class NamedItem : public SpawnInstruction {
public:
    explicit NamedItem(std::string name) : m_name(std::move(name)) {}
    // The object is made without a parent and keeps its plain name. The missing "(Clone)" tells it
    // from a power-up, and roomComesOut sees it only once the spawner has put it beside its point.
    engine::Object* getObject(engine::vec3 position, engine::quat) override {
        engine::Object* made = engine::Object::create(m_name);
        made->transform().setPosition(position);
        return made;
    }

private:
    std::string m_name;
};

class Powerups : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // Writes a minimal template for each power-up, for example Collectables/Disco.yaml holding
        // "object: Disco", whose copies are then called "Disco(Clone)".
        for (const char* name : {"Disco", "TimeStop", "PowerupSpeed"})
            write(std::string("Collectables/") + name + ".yaml", std::string("object: ") + name + "\n");
        freeze = PowerupFreeze::instance;
        speed = PowerupSpeed::instance;
        ASSERT_TRUE(freeze && speed && SpawnQueue::instance) << "the in-game module adds them at load";
        PowerupSpawner::powerupsEnabled = true;
        // Has to come after the templates are written, as it loads them.
        PowerupSpawner::LoadObjects();
    }
    /// A room of that number whose power-up point has just got its spawner; the name of what
    /// came out there after its first frame, or "" for nothing.
    std::string roomComesOut(int number) {
        auto* room = engine::Object::create("Room")->addComponent<Room>();
        // Set before the spawner exists, because the number decides whether anything comes out.
        room->roomNumber = number;
        // Rooms keep their markers in a group of their own.
        engine::Object* points = engine::Object::create("Points", &room->object());
        engine::Object* point = engine::Object::create("PowerupPoint", points);
        point->addComponent<PowerupSpawner>();
        frames(1);
        // The spawned object becomes a sibling of the point, so the first child that is not the
        // point itself is the answer.
        for (engine::Transform* child : points->transform().children())
            if (&child->object() != point) return child->object().name();
        return "";
    }
    PowerupFreeze* freeze = nullptr;
    PowerupSpeed* speed = nullptr;
};

TEST_F(Powerups, EveryThirdRoomOffersEachPowerUpOncePerThreeBeforeAnyRepeats) {
    std::vector<std::string> seen;
    for (int room = 0; room <= 18; ++room) {
        const std::string out = roomComesOut(room);
        // Room 0 divides by three as well but must stay empty, which leaves rooms 3, 6, 9, 12, 15
        // and 18.
        if (room % 3 == 0 && room != 0)
            seen.push_back(out);
        else
            EXPECT_EQ(out, "") << "room " << room;
    }
    ASSERT_EQ(seen.size(), 6u);
    // Rooms 3, 6 and 9 form one cycle and 12, 15 and 18 the next. The order inside a cycle is
    // free, so each three are sorted before they are compared with the alphabetical list.
    for (size_t cycle : {0u, 3u}) {
        std::vector<std::string> three(seen.begin() + static_cast<long>(cycle),
                                       seen.begin() + static_cast<long>(cycle) + 3);
        std::sort(three.begin(), three.end());
        EXPECT_EQ(three,
                  (std::vector<std::string>{"Disco(Clone)", "PowerupSpeed(Clone)", "TimeStop(Clone)"}));
    }
}

// Room 3 is due a power-up, but the letter M takes its place. The power-up is then owed, so it
// comes out in room 4 ahead of the letter A, although 4 is no multiple of three, and A follows in
// room 5.
TEST_F(Powerups, AQueuedLetterComesOutFirstAndThePowerUpWaitsForTheNextRoom) {
    SpawnQueue::push(std::make_shared<NamedItem>("Letter M"));
    EXPECT_EQ(roomComesOut(3), "Letter M");
    SpawnQueue::push(std::make_shared<NamedItem>("Letter A"));
    const std::string fourth = roomComesOut(4);
    EXPECT_NE(fourth.find("(Clone)"), std::string::npos) << fourth;
    EXPECT_EQ(roomComesOut(5), "Letter A");
    SpawnQueue::Clear();
    EXPECT_FALSE(SpawnQueue::hasNext());
    EXPECT_EQ(SpawnQueue::getNext(), nullptr);
}

// Saved levels of 2 and 4 turn the 3 s freeze into 4 s and the 5 s double speed into 7 s.
TEST_F(Powerups, UpgradesLengthenTheFreezeAndDoubleSpeed) {
    SaveManager::saveValue("PowFreeze", 2);
    SaveManager::saveValue("PowSpeed", 4);
    PowerupFreeze::StartPowerUp();
    PowerupSpeed::StartPowerUp();
    speed->endBonusSpeed(); // measure the freeze alone first
    const float start = engine::Time::time();
    seconds(4.2f);
    EXPECT_NEAR(lastTime(PEvent::TimerSleepEnded) - start, 4, 0.05f);
    ASSERT_EQ(heard(PEvent::TimerSleepStarted).size(), 1u);
    EXPECT_EQ(heard(PEvent::TimerSleepStarted)[0].value, 4);

    const float speedStart = engine::Time::time();
    // By now the freeze has run out, so it no longer holds the clock of double speed.
    PowerupSpeed::StartPowerUp();
    seconds(7.2f);
    EXPECT_NEAR(lastTime(PEvent::DoubleSpeedEnded) - speedStart, 7, 0.05f);
}

// One second passes, the freeze holds the clock for three, and the four seconds left then run: 1 +
// 3 + 4 = 8. The waits add up to 8.5 s, just past that end.
TEST_F(Powerups, AFreezeDuringDoubleSpeedHoldsItsClockForTheFreezesLength) {
    PowerupSpeed::StartPowerUp(); // 5 s
    const float start = engine::Time::time();
    seconds(1);
    PowerupFreeze::StartPowerUp(); // 3 s
    seconds(7.5f);
    EXPECT_NEAR(lastTime(PEvent::DoubleSpeedEnded) - start, 8, 0.05f);
}

TEST_F(Powerups, StartingAgainRestartsTheLengthButOnlyTheFreezeAnnouncesItsStartAgain) {
    int speedStarts = 0, freezeStarts = 0;
    struct Ears {
        int* speed;
        int* freeze;
        void onSpeed() { ++*speed; }
        void onFreeze() { ++*freeze; }
    } ears{&speedStarts, &freezeStarts};
    PowerupSpeed::BonusSpeedStarted.add(&ears, &Ears::onSpeed);
    PowerupFreeze::FreezeTimeStarted.add(&ears, &Ears::onFreeze);
    PowerupSpeed::StartPowerUp();
    seconds(3);
    PowerupSpeed::StartPowerUp();
    // Two seconds were left before the second start; the length goes back to five and is not added
    // on top to make seven.
    EXPECT_NEAR(speed->timeLeft(), 5, 0.02f);
    PowerupFreeze::StartPowerUp();
    seconds(1);
    PowerupFreeze::StartPowerUp();
    EXPECT_EQ(speedStarts, 1);
    EXPECT_EQ(count(PEvent::DoubleSpeedStarted), 1u);
    EXPECT_EQ(freezeStarts, 2);
    EXPECT_EQ(count(PEvent::TimerSleepStarted), 2u);
    // The signals are static and outlive this test while ears is a local, so a listener left
    // behind would be called through a dangling pointer.
    PowerupSpeed::BonusSpeedStarted.clear();
    PowerupFreeze::FreezeTimeStarted.clear();
}

TEST_F(Powerups, GameOverAndLeavingTheRoundEndBothAndNothingElse) {
    for (engine::Signal<>* ending : {&GameModule::gameEnded, &GameModule::exitGame}) {
        // Each pass counts from zero; otherwise the second signal would be judged with the first
        // one's events.
        recorder->heard.clear();
        PowerupFreeze::StartPowerUp();
        PowerupSpeed::StartPowerUp();
        ending->raise();
        EXPECT_EQ(count(PEvent::TimerSleepEnded), 1u);
        EXPECT_EQ(count(PEvent::DoubleSpeedEnded), 1u);
        EXPECT_FALSE(PowerupFreeze::isTimeFreezed());
        EXPECT_FALSE(PowerupSpeed::isEnabled);
        ending->raise();
        seconds(6);
        EXPECT_EQ(count(PEvent::TimerSleepEnded), 1u) << "an ended power-up does not end again";
        EXPECT_EQ(count(PEvent::DoubleSpeedEnded), 1u);
    }
}

TEST_F(Powerups, ThePickupSlowMotionDropsTimeAndEasesBackToFull) {
    auto* slowMotion = engine::Object::create("SlowMotion")->addComponent<PowerUpEffectModule>();
    const float step = engine::Time::fixedDeltaTime();
    slowMotion->handleEvent(BoolPEventObject{PEvent::ActivatePoweUp, true});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), PowerUpEffectModule::targetTimeScale);
    // The physics step shrinks with the time scale, so there are as many steps per real second as
    // before.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step * PowerUpEffectModule::targetTimeScale);
    frames(30); // half a second of real time
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), PowerUpEffectModule::targetTimeScale);
    // After one real second the scale has left its low value, and after 80 frames, about 1.33 s,
    // it is back at 1.
    frames(30);
    EXPECT_GT(engine::Time::timeScale(), PowerUpEffectModule::targetTimeScale);
    frames(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
}

} // namespace
} // namespace pickuptest
