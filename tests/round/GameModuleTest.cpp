// The round's spine: its flags, the order in which it tells the scene and its listeners about
// the round's events, the timers it pauses, and slow motion.
#include "round/game/GameModule.h"

#include "RoundFixture.h"
#include "core/timing/Timer.h"
#include "engine/base/Time.h"
#include "round/game/SloMo.h"
#include "round/pickups/CoinPickups.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpawner.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/starmode/StarMode.h"

using namespace roundtest;

namespace {

// One list for all sources, as the two static callbacks have no object to write to. It lives as
// long as the program, so SetUp empties it before each test.
std::vector<std::string>& heard() {
    static std::vector<std::string> names;
    return names;
}

/// A scene object that notes the round's notifications.
class Listener : public engine::Component {
public:
    // Ties the names of the scene's notifications to the methods. The notifications arrive by
    // name, so a method left out here would not be called and its entry would be missing from the
    // list.
    void describe(engine::Fields& f) override {
        f.operation<&Listener::onExit>("OnExitIngame")
            .operation<&Listener::onOver>("OnGameOver")
            .operation<&Listener::onPause>("OnPauseGame")
            .operation<&Listener::onResume>("OnResumeGame");
    }
    void onExit() { heard().push_back("OnExitIngame"); }
    void onOver() { heard().push_back("OnGameOver"); }
    void onPause() { heard().push_back("OnPauseGame"); }
    void onResume() { heard().push_back("OnResumeGame"); }
    static void exitGame() { heard().push_back("exitGame"); }
    static void gameEnded() { heard().push_back("gameEnded"); }
};

class Spine : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Emptied after the base class has started the game, so nothing noted during the start
        // counts.
        heard().clear();
        engine::Object::create("Listener")->addComponent<Listener>();
        GameModule::exitGame.add(&Listener::exitGame);
        GameModule::gameEnded.add(&Listener::gameEnded);
    }
};

TEST_F(Spine, CallbacksAndNotificationsComeInTheirOrder) {
    send(PEvent::GameOver);
    send(PEvent::ExitGame);
    // The two events go opposite ways round. At GameOver the callback comes before the scene's
    // notification, at ExitGame the scene is told first and the callback follows.
    EXPECT_EQ(heard(), (std::vector<std::string>{"gameEnded", "OnGameOver", "OnExitIngame", "exitGame"}));
}

TEST_F(Spine, PauseStopsTheTimersAndResumeRestartsThem) {
    Timer* timer = Timer::create();
    int rang = 0;
    timer->setTimer(
        0.5f, [&] { ++rang; }, false);
    send(PEvent::Pause);
    send(PEvent::Pause); // a second pause finds nothing more to stop
    EXPECT_TRUE(GameModule::isGamePaused());
    // Twice the timer's 0.5 s, so a timer that was still running would have rung by now.
    run(1);
    EXPECT_EQ(rang, 0);
    // One Resume undoes both pauses, so pauses are not counted. The scene, however, was told of
    // each of them, as the list at the end shows.
    send(PEvent::Resume);
    EXPECT_FALSE(GameModule::isGamePaused());
    run(1);
    EXPECT_EQ(rang, 1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"OnPauseGame", "OnPauseGame", "OnResumeGame"}));
}

TEST_F(Spine, TutorialFlagsFollowTheTutorialsEvents) {
    Kelvane::dispatchEvent(IntPEventObject{PEvent::EnterTutorial, 1});
    EXPECT_TRUE(GameModule::isInTutorialMode());
    send(PEvent::TutorialDone);
    // The end of the lesson pauses the game but does not yet leave tutorial mode. StartGame clears
    // both flags together.
    EXPECT_TRUE(GameModule::isGamePaused());
    send(PEvent::StartGame);
    EXPECT_FALSE(GameModule::isInTutorialMode());
    EXPECT_FALSE(GameModule::isGamePaused());
}

TEST_F(Spine, LoadSetsTheRoundsTimeSteps) {
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), 0.07f);
    ASSERT_NE(GameModule::instance, nullptr);
    EXPECT_EQ(GameModule::instance->players.size(), 1u);
    EXPECT_EQ(GameModule::instance->players[0]->playerIndex, 0);
}

TEST_F(Spine, LoadReadiesThePowerUpsAndEveryRoundDoublesTheSmallCoins) {
    // Star mode sits between the freeze and the double speed on the module's own object.
    std::vector<std::string_view> order;
    // The components are visited in the order in which the object holds them. Comparing the whole
    // list also shows that each of the three is there exactly once.
    for (const auto& component : GameModule::instance->object().components()) {
        if (dynamic_cast<PowerupFreeze*>(component.get())) order.push_back("freeze");
        if (dynamic_cast<StarMode*>(component.get())) order.push_back("star");
        if (dynamic_cast<PowerupSpeed*>(component.get())) order.push_back("speed");
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"freeze", "star", "speed"}));
    EXPECT_NE(StarMode::instance, nullptr);
    EXPECT_TRUE(PowerupSpawner::powerupObjects.has_value()) << "the power-up bag is filled at load";

    // Switched off first, so the 2 below can only come from EnterGame and not from an earlier
    // round.
    CollectableBouncyCoin::setDoubled(false);
    send(PEvent::EnterGame);
    EXPECT_EQ(CollectableBouncyCoin::coinMultiplier, 2);

    // The bag is static and would outlive the module on its own. It has to be emptied when the
    // module is destroyed, which is checked a frame later.
    engine::destroy(GameModule::instance);
    frames(1);
    EXPECT_FALSE(PowerupSpawner::powerupObjects.has_value()) << "the bag goes with the module";
}

TEST_F(Spine, SlowMotionTogglesBetweenFullAndATenthOfTheSpeed) {
    // Static because the listener is handed over as a plain function pointer, made by the plus
    // sign, and such a lambda cannot capture a local.
    static std::vector<float> told;
    SloMo::timeFlowChanged.add(+[](float scale) { told.push_back(scale); });
    SloMo::toggleSlowMotion();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // Both time steps shrink with the speed, 0.03 to 0.003 and 0.07 to 0.007, so slow motion keeps
    // as many fixed steps per game second as full speed.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.003f);
    EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), 0.007f);
    SloMo::toggleSlowMotion();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.03f);
    // Half speed is neither of the two the toggle switches between, so it stays as it is. The
    // listeners are still told, which is the third entry in the list.
    engine::Time::setTimeScale(0.5f);
    SloMo::toggleSlowMotion();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "any other speed is left alone";
    EXPECT_EQ(told, (std::vector<float>{0.1f, 1, 0.5f}));
}

} // namespace
