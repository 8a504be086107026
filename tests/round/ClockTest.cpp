// The round clock: its length, the countdown, the ticks of the last seconds, the end of the
// round, bonus time, the time freeze, and a round left from the pause view.
#include "RoundFixture.h"
#include "core/timing/Timer.h"
#include "round/clock/TimerModule.h"
#include "ui/text/NotificationTextParser.h"

#include <cmath>

using namespace roundtest;

namespace {

class Clock : public RoundTest {
protected:
    /// Notes the seconds of every TimerTick, and each tick or GameOver in order.
    void listen() {
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* tick = e.payload<IntPEventObject>(); tick && e.m_event == PEvent::TimerTick)
                ticks.push_back(tick->m_int);
        };
    }
    /// Into the game state, then StartCountdown as the tutorial module sends it on later rounds.
    void startRound() {
        Kelvane::instance()->changeStateTo(KelvaneState::Game);
        // A later round: the tutorial module starts the countdown a frame after EnterGame.
        timeOf("probe", PEvent::StartCountdown);
    }
    TimerModule& clock() { return *module<TimerModule>(); }
    std::vector<int> ticks;
};

TEST_F(Clock, LengthFollowsTheExtraTimeBoostAndTheTimeUpgrade) {
    // A level outside what the shop sells (a damaged or edited store) counts as 0 or as the top.
    struct Case {
        int boost, upgrade, seconds;
    };
    for (const Case c : {Case{0, 0, 60}, Case{1, 0, 65}, Case{1, 2, 71}, Case{0, 1, 63}, Case{0, -5, 60},
                         Case{0, 2147483647, 72}}) {
        SaveManager::saveValue("addTime", c.boost);
        SaveManager::saveValue("PowTime", c.upgrade);
        EXPECT_EQ(TimerModule::getLength(), c.seconds) << c.boost << " " << c.upgrade;
    }
}

TEST_F(Clock, CountdownShowsItsThreeTextsAndStartsTheRoundAfterThreeAndAHalfSeconds) {
    startRound();
    run(0.55f);
    EXPECT_TRUE(showing("KRAAKEL"));
    run(1.0f);
    EXPECT_TRUE(showing("MAKE HIGHSCORE"));
    EXPECT_TRUE(clock().isPaused()) << "the clock waits for the round";
    run(1.0f);
    EXPECT_TRUE(showing("GET READY"));
    EXPECT_TRUE(showing("1:00")) << "the time text is up 2 s into the countdown";
    EXPECT_TRUE(seen({PEvent::StartGame}).empty());
    run(1.0f);
    EXPECT_EQ(seen({PEvent::StartGame}).size(), 1u);
    EXPECT_FALSE(clock().isPaused());
}

TEST_F(Clock, RoundTicksTenAndTheLastFiveThenEndsAndStoresItsResults) {
    listen();
    startRound();
    run(3.5f + 51.2f);
    EXPECT_EQ(ticks, (std::vector<int>{10})) << "nothing from 9 to 6";
    EXPECT_TRUE(showing("0:09"));
    run(9.6f);
    EXPECT_EQ(ticks, (std::vector<int>{10, 5, 4, 3, 2, 1, 0}));
    // GameOver comes in the frame that reached zero, before that frame's tick of 0.
    const auto order = seen({PEvent::GameOver, PEvent::TimerTick});
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], PEvent::GameOver);
    EXPECT_EQ(std::count(order.begin(), order.end(), PEvent::GameOver), 1);
    EXPECT_TRUE(showing("TIME IS UP"));
    run(1.5f);
    EXPECT_EQ(seen({PEvent::PostGameOver, PEvent::PrepareFanfare, PEvent::ExitGame, PEvent::EnterPostGame}),
              (std::vector<PEvent>{PEvent::PostGameOver, PEvent::PrepareFanfare, PEvent::ExitGame,
                                   PEvent::EnterPostGame}));
}

TEST_F(Clock, BonusTimeAtEightSecondsAnnouncesTenAgain) {
    listen();
    startRound();
    run(3.5f + 52.2f); // 8 s and a bit left
    ASSERT_EQ(ticks, (std::vector<int>{10}));
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::AddTime, 10});
    EXPECT_TRUE(
        showing(NotificationTextParser::parseTimerString(static_cast<int>(std::ceil(clock().secondsLeft())))))
        << "the new time shows at once";
    EXPECT_GT(clock().secondsLeft(), 17);
    run(8.5f);
    EXPECT_EQ(ticks, (std::vector<int>{10, 10}));
}

TEST_F(Clock, FreezeSleepsTheClockAndRunsDownOnlyWhileThePauseIsOff) {
    startRound();
    run(4);
    const float before = clock().secondsLeft();
    send(PEvent::Pause);
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::TimerSleepStarted, 2});
    run(3);
    send(PEvent::Resume);
    run(1.5f);
    EXPECT_FLOAT_EQ(clock().secondsLeft(), before) << "still asleep: the pause held the freeze";
    EXPECT_TRUE(seen({PEvent::TimerSleepEnded}).empty());
    run(1);
    EXPECT_EQ(seen({PEvent::TimerSleepEnded}).size(), 1u);
    EXPECT_LT(clock().secondsLeft(), before);
}

TEST_F(Clock, LeavingAPausedRoundFreesTheGameTimersAndKeepsTheClockStopped) {
    Timer* menuTimer = Timer::create();
    int rang = 0;
    menuTimer->setTimer(
        10, [&] { ++rang; }, false);
    startRound();
    run(4);
    send(PEvent::Pause);
    const float left = clock().secondsLeft();
    Kelvane::instance()->changeStateTo(KelvaneState::Menu); // the pause view's exit
    send(PEvent::Resume);                                   // a late resume must not restart it
    run(70);
    EXPECT_EQ(rang, 1) << "the timer runs again in the menu";
    EXPECT_FLOAT_EQ(clock().secondsLeft(), left);
    EXPECT_TRUE(seen({PEvent::GameOver}).empty());
}

TEST_F(Clock, LeavingJustAfterTimeIsUpGoesToTheMenuNotTheResults) {
    startRound();
    run(3.5f + 60.2f);
    ASSERT_EQ(seen({PEvent::GameOver}).size(), 1u);
    Kelvane::instance()->changeStateTo(KelvaneState::Menu);
    run(2);
    EXPECT_TRUE(seen({PEvent::PrepareFanfare, PEvent::EnterPostGame}).empty());
    EXPECT_EQ(Kelvane::instance()->state(), KelvaneState::Menu);
}

TEST_F(Clock, LeavingDuringTheCountdownStartsNoRoundInTheMenu) {
    startRound();
    run(1);
    Kelvane::instance()->changeStateTo(KelvaneState::Menu);
    run(5);
    EXPECT_TRUE(seen({PEvent::StartGame}).empty());
    EXPECT_FALSE(showing("1:00"));
}

} // namespace
