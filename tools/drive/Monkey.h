/// Random fingers, for finding what breaks: touches and drags anywhere, taps on whatever button
/// shows, the back key and leaving the application, all drawn from a generator seeded by the run's
/// seed. It answers a waiting system alert only with its second button or by dismissing it, so it
/// never confirms quitting.
#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace drive {

class Monkey {
public:
    /// Its finger ids, apart from a script's and the bot's.
    static constexpr int FirstFinger = 50;
    static constexpr int Fingers = 3;

    /// What the driver does for it this frame besides touches.
    struct Wants {
        bool back = false;
        std::optional<bool> suspend; // true: leave the application; false: come back
    };

    explicit Monkey(uint32_t seed);

    /// This frame's touches; call after `Input::beginFrame`, before the game's frame.
    Wants act();
    /// Lifts every finger; and comes back when it left the application.
    Wants letGo();

private:
    struct Finger {
        bool down = false;
        engine::vec2 from{0};
        engine::vec2 to{0};
        int frames = 0; // it lifts after this many
        int done = 0;
    };
    engine::vec2 anywhere();
    bool chance(float probability);
    int between(int low, int high);
    void land(Finger& finger, int id);
    void answerAlert();

    std::mt19937 m_random;
    std::array<Finger, Fingers> m_fingers{};
    bool m_suspended = false;
    int m_suspendFrames = 0;
    int m_alertFrames = -1; // until it answers the alert; -1 while none waits
    int m_backCooldown = 0;
};

} // namespace drive
