// A world for the core's tests: a fresh resources folder and save folder per test, the game's
// classes registered, frames of the game's 1/60 s, and probe modules that note every event
// they are handed.
#pragma once

#include "app/ModuleList.h"
#include "core/CoreComponents.h"
#include "core/controller/Kelvane.h"
#include "core/modules/AbstractModule.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/platform/Stores.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

struct Seen {
    std::string who;
    PEvent event;
    friend bool operator==(const Seen&, const Seen&) = default;
};
inline std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.who << ":" << static_cast<int>(seen.event);
}

inline std::vector<Seen>& journal() {
    static std::vector<Seen> seen;
    return seen;
}

/// A module that notes each event it is handed, then runs `react` if set.
class ProbeModule : public AbstractModule {
public:
    std::string label = "probe";
    std::function<void(ProbeModule&, const PEventObject&)> react;

    void handleEvent(const PEventObject& thisEvent) override {
        journal().push_back({label, thisEvent.m_event});
        if (react) react(*this, thisEvent);
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Random::seed(1);
        engine::Screen::setSize(1280, 720);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("kraakel-core-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(resources());
        std::filesystem::create_directories(folder / "save");
        engine::registerResourceTypes();
        engine::registerRenderComponents();
        engine::registerRenderResources();
        engine::registerAudioComponents();
        engine::registerAudioResources();
        registerCoreComponents();
        registerCoreResources();
        registerModuleComponents();
        engine::Resources::setRoot(resources());
        engine::Stores::open(folder / "save");
        write("AudioManager.yaml", "components:\n  - AudioManager: {}\n");
        world = std::make_unique<engine::World>();
        world->addSystem<engine::AudioSystem>(engine::AudioOutputMode::Silent);
    }

    void TearDown() override {
        engine::Resources::clear(); // templates go while their world is still there
        world.reset();
        engine::Stores::close();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path resources() const { return folder / "resources"; }
    void write(const std::string& path, const std::string& text) const {
        const auto file = resources() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// The controller on an object of its own, with its 25 modules.
    Kelvane& makeController() { return *engine::Object::create("Kelvane")->addComponent<Kelvane>(); }
    /// A probe registered after every module there is, so it is handed each event before them.
    ProbeModule& probe(const std::string& label) {
        ProbeModule* module = Kelvane::instance()->addModule<ProbeModule>();
        module->label = label;
        return *module;
    }
    /// What `who` was handed, in order, leaving out the codes in `ignored`.
    std::vector<PEvent> seenBy(const std::string& who) const {
        std::vector<PEvent> events;
        for (const Seen& seen : journal())
            if (seen.who == who) events.push_back(seen.event);
        return events;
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
    /// Frames until the journal shows `event` handed to `who`; the game time then, or -1.
    float timeOf(const std::string& who, PEvent event, float limit = 10) {
        return timeWhen(
            [&] {
                return std::find(journal().begin(), journal().end(), Seen{who, event}) != journal().end();
            },
            limit);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
};

} // namespace coretest
