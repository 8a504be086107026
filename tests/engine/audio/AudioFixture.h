/// A world with an audio system and a manager, clips made of sine tones, and a frame stepper
/// at the game's fixed 1/60 s: the shared ground of the sound tests.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

inline constexpr float FrameSeconds = 1.0f / 60.0f;
inline constexpr int ToneRate = 48000;

/// A sine of `seconds` at `hertz` with peak `amplitude` (0..1).
inline std::shared_ptr<engine::AudioClip> tone(double seconds, int channels = 1, double hertz = 440,
                                               double amplitude = 0.5) {
    const auto frames = static_cast<size_t>(std::lround(seconds * ToneRate));
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        const double value =
            amplitude * std::sin(2 * 3.14159265358979 * hertz * static_cast<double>(i) / ToneRate);
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(value * 32767));
    }
    return std::make_shared<engine::AudioClip>(std::move(samples), channels, ToneRate);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Random::seed(1);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("kraakel-audio-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(folder);
    }

    /// A fresh world with its audio system and a manager holding the categories "Ingame" and
    /// "Music".
    void open(engine::AudioOutputMode mode = engine::AudioOutputMode::Silent) {
        world.reset();
        world = std::make_unique<engine::World>();
        system = &world->addSystem<engine::AudioSystem>(mode);
        manager = engine::Object::create("Audio")->addComponent<engine::AudioManager>();
        ingame = &manager->createCategory("Ingame");
        music = &manager->createCategory("Music");
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            world->step(FrameSeconds, false);
    }
    /// Frames stepped until no voice of `id` is live; -1 when it still plays after `limit`.
    int framesUntilSilent(std::string_view id, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!manager->isPlaying(id)) return n;
        }
        return -1;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    engine::AudioSystem* system = nullptr;
    engine::AudioManager* manager = nullptr;
    engine::AudioCategory* ingame = nullptr;
    engine::AudioCategory* music = nullptr;
};

} // namespace test
