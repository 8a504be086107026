/*
 * Checks when coroutine routines owned by a component run, wait and end, and when its scheduled
 * calls fire. Each test starts a routine on the owner, advances the world in steps of 1/60 s and
 * compares what the routine recorded. A routine runs up to its first wait inside startRoutine
 * itself, so one step is recorded before any frame passes.
 */
#include "Probe.h"
#include "engine/base/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Routines : public ::testing::Test {
protected:
    // The world is a member and so already exists when the owner is created here.
    void SetUp() override {
        Time::reset();
        owner = Object::create("Owner")->addComponent<Component>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->step(1.0f / 60.0f, false);
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    Component* owner = nullptr;
    std::vector<std::string> steps;
};

TEST_F(Routines, FirstStepRunsInsideStartAndAnyWaitResumesLater) {
    // The coroutine reads its captures from the lambda object, not from its own frame. The lambda
    // must therefore stay a named local until the last frame; a temporary would leave the resumed
    // body with a dangling this.
    auto body = [this]() -> Routine {
        steps.push_back("first");
        co_await seconds(0);
        steps.push_back("after zero");
        co_await nextFrame();
        steps.push_back("after frame");
    };
    owner->startRoutine(body());
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(steps.size(), 2u) << "a wait of 0 s still ends on a later frame";
    frames(1);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(Routines, SecondsFollowScaledTimeAndRealSecondsDoNot) {
    Time::setTimeScale(0.5f);
    float scaledAt = -1;
    float realAt = -1;
    auto scaled = [&]() -> Routine {
        // At half speed 0.5 s of game time takes 1 s of real time. The 70 frames below last about
        // 1.17 s, enough for both waits, and the tolerance of 0.02 s is just over one frame.
        co_await seconds(0.5f);
        scaledAt = Time::unscaledTime();
    };
    auto real = [&]() -> Routine {
        co_await realSeconds(0.5f);
        realAt = Time::unscaledTime();
    };
    owner->startRoutine(scaled());
    owner->startRoutine(real());
    frames(70);
    EXPECT_NEAR(realAt, 0.5f, 0.02f);
    EXPECT_NEAR(scaledAt, 1.0f, 0.02f);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    auto inner = [this]() -> Routine {
        steps.push_back("inner begins");
        co_await nextFrame();
        steps.push_back("inner ends");
    };
    auto outer = [&, this]() -> Routine {
        co_await inner();
        steps.push_back("outer ends");
    };
    owner->startRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begins"}));
    frames(1);
    // A single frame finishes the inner routine and resumes the outer one; the hand-over costs no
    // extra frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begins", "inner ends", "outer ends"}));
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtOnce) {
    auto body = [this]() -> Routine {
        steps.push_back("before");
        // The stop comes from inside the running body, so the coroutine must survive until its
        // next co_await and is then not resumed.
        owner->stopRoutines();
        co_await nextFrame();
        steps.push_back("never");
    };
    owner->startRoutine(body());
    frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerStopsWithIt) {
    auto body = [this]() -> Routine {
        destroy(&owner->object());
        steps.push_back("still running this step");
        co_await nextFrame();
        steps.push_back("never");
    };
    owner->startRoutine(body());
    frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"still running this step"}));
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    };
    owner->startRoutine(body());
    owner->setEnabled(false);
    frames(3);
    // One tick inside startRoutine plus one for each of the three frames.
    EXPECT_EQ(ticks, 4) << "a disabled component keeps its routines";
    owner->object().setActive(false);
    frames(3);
    owner->object().setActive(true);
    frames(3);
    EXPECT_EQ(ticks, 4) << "deactivating the object stopped them for good";
}

TEST_F(Routines, ScheduledCallsRepeatAndKeepRunningWhileInactive) {
    int calls = 0;
    owner->schedule(
        0.1f, [&] { ++calls; }, 0.1f);
    owner->object().setActive(false);
    frames(34); // 0.57 s
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. Stopping between the fifth and the sixth
    // keeps rounding from changing the count.
    EXPECT_EQ(calls, 5);
    owner->cancelInvoke();
    // Adding 100 sets this call apart from the repeating one, so 105 means it ran exactly once.
    owner->schedule(0.0f, [&] { calls += 100; });
    EXPECT_EQ(calls, 5) << "a call never runs inside the call that scheduled it";
    frames(1);
    EXPECT_EQ(calls, 105);
}

TEST_F(Routines, InvokeCallsANamedOperation) {
    test::registerProbe();
    test::Probe* probe = owner->object().addComponent<test::Probe>();
    test::journal().clear();
    probe->invoke("Ping", 0.05f);
    EXPECT_TRUE(probe->isInvoking("Ping"));
    // Three frames make 0.05 s; the fourth leaves room for rounding.
    frames(4);
    EXPECT_FALSE(probe->isInvoking("Ping"));
    // Counts one exact line because the probe logs its other hooks in the same journal.
    EXPECT_EQ(std::count(test::journal().begin(), test::journal().end(), "probe:ping"), 1);
}

} // namespace
