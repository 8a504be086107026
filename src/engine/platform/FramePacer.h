/// Keeps frames to `Time::targetFrameRate()` by sleeping out the rest of each one, and measures
/// how long each frame really took (the time to hand to the world).
///
/// A late frame is not made up for with short ones: after a hitch the pace starts again from now.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The real clock and sleep.
    FramePacer();
    /// Another clock and sleep (tests drive time by hand).
    FramePacer(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> sleepUntil);

    /// Sleeps until the next frame is due, then answers the real seconds since the last call
    /// (since construction for the first). A target rate of 0 or less does not wait.
    float waitForNextFrame();

    /// Seconds between the last two frames, sleep included; and of that, the time spent working.
    float frameSeconds() const { return m_frameSeconds; }
    float workSeconds() const { return m_workSeconds; }

private:
    std::function<Clock::time_point()> m_now;
    std::function<void(Clock::time_point)> m_sleepUntil;
    Clock::time_point m_lastFrame;
    Clock::time_point m_nextDue;
    float m_frameSeconds = 0;
    float m_workSeconds = 0;
};

} // namespace engine
