// A world for the effects' tests: a fresh resources and save folder per test, every game class
// registered, the physics, clip, tween and particle steps, frames of 1/60 s, the device tier
// chosen per test, and the log lines kept.
#pragma once

#include "app/Game.h"
#include "core/device/TheDevice.h"
#include "engine/animation/Animations.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/Stores.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace effectstest {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Random::seed(1);
        engine::Screen::setSize(1280, 720);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("kraakel-effects-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(resources());
        std::filesystem::create_directories(folder / "save");
        Game::registerEverything();
        engine::Resources::setRoot(resources());
        engine::Stores::open(folder / "save");
        sink = engine::log::addSink(
            [this](engine::log::Level, std::string_view text) { logged.emplace_back(text); });
        world = std::make_unique<engine::World>();
        world->addSystem<engine::PhysicsWorld>();
        world->addSystem<engine::Animations>();
        world->addSystem<engine::Tweens>();
        world->addSystem<engine::Particles>();
    }

    void TearDown() override {
        engine::Resources::clear();
        world.reset();
        engine::log::removeSink(sink);
        engine::Stores::close();
        std::filesystem::remove_all(folder);
    }

    /// The device tier for this test, as the game scene's first object decides it.
    void tier(int performanceTier) {
        engine::Device::setMemoryMB(performanceTier == 1 ? 256 : performanceTier == 2 ? 600 : 4096);
        engine::Object::create("TheDevice")->addComponent<TheDevice>();
        ASSERT_EQ(TheDevice::performanceTier(), performanceTier);
    }

    std::filesystem::path resources() const { return folder / "resources"; }
    void write(const std::string& path, const std::string& text) const {
        const auto file = resources() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->step(FrameSeconds, false);
    }
    /// Frames until `done` answers true; the game time then, or -1 after `limit` seconds.
    float timeWhen(const std::function<bool()>& done, float limit = 10) {
        while (engine::Time::time() < limit) {
            frames(1);
            if (done()) return engine::Time::time();
        }
        return -1;
    }
    bool loggedLine(std::string_view start) const {
        for (const std::string& line : logged)
            if (line.starts_with(start)) return true;
        return false;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> logged;
    int sink = 0;
};

} // namespace effectstest
