/*
 * Steps a World by 0.1 s a frame and counts callbacks to see when timers and a timing queue fire.
 * Time is reset before each test. Waits such as 0.45 s lie between frame ends, so rounding can't
 * move a call to a neighbouring frame.
 */
#include "core/timing/Timer.h"

#include "core/timing/TimingQueue.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(0.1f, false);
    }
    World world;
};

TEST_F(Timers, PausedTimerResumesWithWhatWasLeft) {
    Timer* timer = Timer::create();
    int calls = 0;
    timer->setTimer(
        0.45f, [&] { ++calls; }, false);
    // Two frames leave 0.45 - 0.2 = 0.25 s. The ten paused frames take nothing off, and three more
    // after resuming use up the rest.
    frames(2);
    timer->pause();
    frames(10);
    EXPECT_NEAR(timer->timeLeft(), 0.25f, 1e-4f);
    timer->resume();
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->running());
}

TEST_F(Timers, GlobalPauseAndResumeFollowTheLists) {
    Timer* joined = Timer::create();
    Timer* aloof = Timer::create();
    aloof->setGloballyPauseable(false);
    Timer* soloPaused = Timer::create();
    soloPaused->pause(); // now in the resume list
    // Only joined and aloof are armed; the pause state of the other two is kept although they
    // never run.
    joined->setTimer(
        1, [] {}, false);
    aloof->setTimer(
        1, [] {}, false);
    Timer::globalPause();
    EXPECT_TRUE(joined->isPaused());
    EXPECT_FALSE(aloof->isPaused());
    Timer* bornPaused = Timer::create(); // joins the pause list, keeps running
    Timer::globalResume();
    EXPECT_FALSE(joined->isPaused());
    EXPECT_FALSE(soloPaused->isPaused()) << "a timer paused on its own resumes with the rest";
    EXPECT_FALSE(bornPaused->isPaused());
}

TEST_F(Timers, ACallbackThatRearmsItsTimerKeepsTheNewArming) {
    for (bool looping : {false, true}) {
        Timer* timer = Timer::create();
        int calls = 0;
        // The callback replaces the timer's own callback while it runs. It fires in the second
        // frame, and the full 0.45 s must still be left then: a looping timer may not put its old
        // 0.15 s back over it.
        timer->setTimer(
            0.15f,
            [&calls, timer] {
                if (++calls == 1)
                    timer->setTimer(
                        0.45f, [&calls] { calls += 10; }, false);
            },
            looping);
        frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(timer->timeLeft(), 0.45f, 1e-4f) << "looping " << looping;
        frames(5);
        EXPECT_EQ(calls, 11);
        // The callbacks refer to `calls`, which ends with this pass, so the timer must not outlive
        // it.
        timer->destroy();
    }
}

TEST_F(Timers, LoopingTimerRearmsWithTheFullWait) {
    Timer* timer = Timer::create();
    int calls = 0;
    timer->setTimer(
        0.25f, [&] { ++calls; }, true);
    frames(3); // 0.3 s: one call, re-armed with the full 0.25 (the overshoot is dropped)
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(timer->timeLeft(), 0.25f, 1e-4f);
    frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ArmedAndFinishedInOneFrameRunsOnce) {
    Timer* timer = Timer::create();
    int calls = 0;
    timer->setTimer(
        1, [&] { ++calls; }, true);
    timer->immediateFinish();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->running()) << "a looping timer finished in its arming frame is not re-armed";
}

TEST_F(Timers, SelfDestructingTimer) {
    // With no wait or no callback there is nothing to hold on to, so callers must expect null.
    EXPECT_EQ(Timer::doThisAndSelfDestruct(0, [] {}), nullptr);
    EXPECT_EQ(Timer::doThisAndSelfDestruct(1, nullptr), nullptr);
    int calls = 0;
    const Ref<Timer> timer(Timer::doThisAndSelfDestruct(0.3f, [&] { ++calls; }));
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer);
}

TEST_F(Timers, QueueRunsActionsAtOnceAndDelaysOverFrames) {
    TimingQueue queue;
    std::vector<std::string> done;
    queue.addAction([&] { done.push_back("A"); });
    queue.addDelay(0.75f);
    queue.addAction([&] { done.push_back("B"); });
    queue.addDelay(0.45f);
    queue.start();
    EXPECT_EQ(done, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(queue.isWaiting());
    // B follows 0.75 s, so in the eighth frame. The closing 0.45 s then takes five more, and the
    // queue counts as waiting until it ends although no action follows.
    frames(8);
    EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));
    frames(5);
    EXPECT_FALSE(queue.isWaiting());
    EXPECT_FALSE(queue.timer()->running());
}

} // namespace
