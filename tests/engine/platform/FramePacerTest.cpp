/*
 * Runs FramePacer on a clock moved by hand, so frame times are exact and no test really waits. A
 * call to frame() adds the work time to the clock and hands over to the pacer, which may sleep up
 * to the next beat and returns the seconds since the frame before. The target rate lives in the
 * shared Time, so it is reset before each test.
 */
#include "engine/platform/FramePacer.h"

#include "engine/base/Time.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// A clock moved by hand: work advances it, and so does sleeping.
class PacedFrames : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }

    // Before the pacer: it reads the clock as it is built.
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> sleeps;
    FramePacer pacer{[this] { return now; },
                     [this](FramePacer::Clock::time_point until) {
                         sleeps.push_back(until - now);
                         // The pacer passes a moment, not a length, so sleeping sets the clock to
                         // it.
                         now = until;
                     }};

    float frame(std::chrono::microseconds work) {
        now += work;
        return pacer.waitForNextFrame();
    }
};

TEST_F(PacedFrames, SleepsOutTheRestOfEachFrameAtTheTargetRate) {
    Time::setTargetFrameRate(50); // 20 ms a frame
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(frame(5ms), 0.020f);
        EXPECT_FLOAT_EQ(pacer.workSeconds(), 0.005f);
    }
    EXPECT_EQ(sleeps, (std::vector<FramePacer::Clock::duration>(3, 15ms)));
}

TEST_F(PacedFrames, AfterAHitchThePaceStartsAgainInsteadOfRushing) {
    Time::setTargetFrameRate(50);
    frame(5ms);
    // The second frame starts at 20 ms and ends at 120, far past its beat at 40. Catching up on
    // the missed beats would give 5 ms frames without sleep; starting again at 120 puts the next
    // end at 140.
    EXPECT_FLOAT_EQ(frame(100ms), 0.100f) << "the hitch is measured whole";
    EXPECT_FLOAT_EQ(frame(5ms), 0.020f) << "the next frame is a full one";
    EXPECT_FLOAT_EQ(frame(5ms), 0.020f);
}

TEST_F(PacedFrames, ASlightlyLateFrameIsMadeUpByTheNext) {
    Time::setTargetFrameRate(50);
    EXPECT_FLOAT_EQ(frame(25ms), 0.025f);
    // The first frame ended at 25 ms, but the beat at 40 stands: work ends at 30, the pacer sleeps
    // 10, and the frame lasts 40 - 25 = 15 ms.
    EXPECT_FLOAT_EQ(frame(5ms), 0.015f) << "back on the 20 ms beat";
}

TEST_F(PacedFrames, NoTargetRateMeansNoWaiting) {
    Time::setTargetFrameRate(0);
    EXPECT_FLOAT_EQ(frame(3ms), 0.003f);
    EXPECT_FLOAT_EQ(frame(7ms), 0.007f);
    EXPECT_TRUE(sleeps.empty());
}

} // namespace
