/*
 * Holds the frame loop to the target rate by sleeping until a due time that moves on one period
 * per frame, and measures each frame with and without the wait.
 */
#include "engine/platform/FramePacer.h"

#include "engine/base/Time.h"

#include <thread>

namespace engine {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); },
                 [](Clock::time_point when) { std::this_thread::sleep_until(when); }) {}

FramePacer::FramePacer(std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : m_now(std::move(now)), m_sleepUntil(std::move(sleepUntil)) {
    m_lastFrame = m_now();
    m_nextDue = m_lastFrame;
}

float FramePacer::waitForNextFrame() {
    const Clock::time_point workDone = m_now();
    const int rate = Time::targetFrameRate();
    if (rate > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // Adding to the last due time, not to the present, keeps small oversleeps from piling up.
        // At 50 frames a second the period is 20 ms, so waking 1 ms late shortens the next wait by
        // 1 ms.
        m_nextDue += period;
        // More than a whole frame behind: start the pace again instead of rushing to catch up.
        if (m_nextDue + period < workDone) m_nextDue = workDone;
        if (m_nextDue > workDone) m_sleepUntil(m_nextDue);
    }
    const Clock::time_point now = m_now();
    m_frameSeconds = std::chrono::duration<float>(now - m_lastFrame).count();
    m_workSeconds = std::chrono::duration<float>(workDone - m_lastFrame).count();
    m_lastFrame = now;
    // Without a limit the due time follows the present, so a rate set later starts from here.
    if (rate <= 0) m_nextDue = now;
    return m_frameSeconds;
}

} // namespace engine
