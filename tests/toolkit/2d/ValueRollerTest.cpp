// Value rollers: the values they call back with and when, the done call, counts past 32 bits,
// and rolls that end when the roller is disabled or stopped.
#include "toolkit/rollers/ValueRoller.h"

#include "Toolkit2DFixture.h"

#include <vector>

using test::Frame;

namespace {

// Writes down what a roller reports and when. The callbacks hold a pointer to this object, so it
// must stay where it is and outlive the roll it listens to.
template <class Number> struct Calls {
    std::vector<Number> ticks;
    std::vector<float> tickTimes;
    std::vector<Number> done;
    // Stays at -1, a time the clock does not give, until the done call comes.
    float doneTime = -1;

    typename ValueRoller<Number>::Callback tick() {
        return [this](Number v) {
            ticks.push_back(v);
            tickTimes.push_back(engine::Time::time());
        };
    }
    typename ValueRoller<Number>::Callback finished() {
        return [this](Number v) {
            done.push_back(v);
            doneTime = engine::Time::time();
        };
    }
};

class ValueRollerTest : public test::ToolkitWorld {
protected:
    template <class R> R* roller() { return engine::Object::create("Label")->addComponent<R>(); }
    // The division is cut to whole frames and one is added, so at least the time asked for passes:
    // 0.5 s gives 33 frames, 0.1 s gives 7.
    void run(float seconds) { frames(static_cast<int>(seconds / Frame) + 1); }
};

TEST_F(ValueRollerTest, ARollCallsBackWithEachValueATickApartAndOnceMoreWhenDone) {
    struct Case {
        const char* what;
        int low, high, step;
        std::vector<int> ticks;
        int done;
    };
    // Ticks leave out the starting value, and the last one is cut to the target: 90 + 30 becomes
    // 100. A negative step counts from high down to low, so 20 - 40 becomes 10. With nothing to
    // count there is no tick, only the done call with high.
    const Case cases[] = {
        {"up by 30", 0, 100, 30, {30, 60, 90, 100}, 100},
        {"down by 40", 10, 100, -40, {60, 20, 10}, 10},
        {"a step of 0 counts by one", 0, 3, 0, {1, 2, 3}, 3},
        {"nothing to count", 5, 5, 1, {}, 5},
        {"the wrong way round", 7, 5, 1, {}, 5},
    };
    for (const Case& k : cases) {
        Calls<int32_t> calls;
        const float started = engine::Time::time();
        roller<ValueRollerInt>()->rollNumber(k.low, k.high, k.step, calls.tick(), calls.finished());
        if (!k.ticks.empty()) {
            // No frame has run yet, so this first tick must have come from inside rollNumber
            // itself.
            ASSERT_EQ(calls.ticks.size(), 1u) << k.what << ": the first value at once";
        }
        run(0.5f);
        EXPECT_EQ(calls.ticks, k.ticks) << k.what;
        ASSERT_EQ(calls.done, std::vector<int>{k.done}) << k.what;
        // Waits end on frame boundaries, so a gap may be off by up to a frame.
        for (size_t i = 1; i < calls.tickTimes.size(); ++i)
            EXPECT_NEAR(calls.tickTimes[i] - calls.tickTimes[i - 1], ValueRollerInt::TickSeconds, Frame)
                << k.what;
        // The done call comes one tick after the last value, or at the start of the roll if there
        // was none.
        const float last = calls.tickTimes.empty() ? started : calls.tickTimes.back();
        EXPECT_NEAR(calls.doneTime - last, calls.tickTimes.empty() ? 0 : ValueRollerInt::TickSeconds, Frame)
            << k.what;
    }
}

TEST_F(ValueRollerTest, ALongRollCountsPastThirtyTwoBitsAndEndsExactlyOnItsTarget) {
    // Twenty steps of 250,000,000 reach it. Both the target and its half, 2,500,000,000, are
    // beyond a signed 32-bit number, so a narrower counter would fail at either check.
    constexpr int64_t Target = 5'000'000'000;
    Calls<int64_t> calls;
    auto* r = roller<ValueRollerLong>();
    r->presetRoll(0, Target, Target / 20, calls.tick(), calls.finished());
    EXPECT_TRUE(calls.ticks.empty()) << "a preset starts nothing";
    r->startRoll();
    run(1);
    ASSERT_EQ(calls.ticks.size(), 20u);
    EXPECT_EQ(calls.ticks.back(), Target);
    EXPECT_EQ(calls.ticks[9], Target / 2);
    EXPECT_EQ(calls.done, std::vector<int64_t>{Target});
}

TEST_F(ValueRollerTest, ARollEndsWithoutItsDoneCallWhenTheRollerIsDisabledOrStopped) {
    for (bool disable : {true, false}) {
        Calls<int32_t> calls;
        auto* r = roller<ValueRollerInt>();
        // Counting to 100 by ones keeps the roll under way when it is cut off; a roll that had
        // already finished would have made its done call.
        r->rollNumber(0, 100, 1, calls.tick(), calls.finished());
        run(0.1f);
        const size_t seen = calls.ticks.size();
        if (disable) {
            r->setEnabled(false);
        } else {
            r->stopRoutines();
        }
        run(3);
        EXPECT_EQ(calls.ticks.size(), seen) << (disable ? "disabled" : "stopped");
        EXPECT_TRUE(calls.done.empty()) << (disable ? "disabled" : "stopped");
    }
}

TEST_F(ValueRollerTest, AnEmptyCallbackIsSkippedAndTheRollStillEnds) {
    Calls<int32_t> calls;
    roller<ValueRollerInt>()->rollNumber(0, 4, 2, nullptr, calls.finished());
    run(0.2f);
    EXPECT_EQ(calls.done, std::vector<int>{4});
    // The same record is used again, so it still holds the first roll's done value; only its ticks
    // are new.
    roller<ValueRollerInt>()->rollNumber(0, 4, 2, calls.tick(), nullptr);
    run(0.2f);
    EXPECT_EQ(calls.ticks, (std::vector<int>{2, 4}));
}

} // namespace
