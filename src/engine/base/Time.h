/// Game time: scaled and real frame times, the time scale, the fixed physics step and the frame
/// count. The world advances it once a frame from a frame time handed in from outside (measured
/// by the platform, or a fixed 1/60 s in the drive tool), so nothing here reads a clock.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float time = 0;
    float deltaTime = 0;
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    float fixedTime = 0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};
} // namespace detail

class Time {
public:
    /// Scaled seconds since the start, as of this frame.
    static float time() { return s.time; }
    /// Scaled seconds of this frame, clamped by the maximum step; the fixed step inside physics.
    static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float unscaledTime() { return s.unscaledTime; }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float timeScale() { return s.timeScale; }
    static void setTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void setFixedDeltaTime(float seconds) { s.fixedDeltaTime = seconds; }
    /// The longest scaled frame time a single frame may advance (a hitch never jumps further).
    static float maximumDeltaTime() { return s.maximumDeltaTime; }
    static void setMaximumDeltaTime(float seconds) { s.maximumDeltaTime = seconds; }
    static float fixedTime() { return s.fixedTime; }
    static int64_t frameCount() { return s.frameCount; }
    /// Frames per second the platform paces to.
    static int targetFrameRate() { return s.targetFrameRate; }
    static void setTargetFrameRate(int fps) { s.targetFrameRate = fps; }

    /// Called by the world at the start of each frame with the real seconds since the last one.
    static void beginFrame(float realSeconds);
    /// Called by the world around each fixed step.
    static void beginFixedStep();
    static void endFixedStep() { s.inFixedStep = false; }
    /// Back to the first frame (tests, and a fresh game).
    static void reset();

private:
    static inline detail::TimeState s;
};

} // namespace engine
