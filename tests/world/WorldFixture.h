// The school world on the real engine for the world's tests: every game class registered, the
// baked resources, physics at the round's step and gravity, and helpers to make props from
// their shipped templates and to hear what reaches the event bus.
#pragma once

#include "app/Game.h"
#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Stores.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "world/health/PropHealth.h"
#include "world/props/PropLayeringObject.h"
#include "world/rooms/Room.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Time::setFixedDeltaTime(0.03f);
        engine::Time::setMaximumDeltaTime(0.07f);
        engine::Random::seed(1);
        engine::Screen::setSize(1280, 720);
        engine::Physics::setGravity({0, -30, 0});
        Game::registerEverything();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        saves = std::filesystem::temp_directory_path() /
                (std::string("kraakel-world-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        engine::Stores::open(saves);
        world = std::make_unique<engine::World>();
        world->addSystem<engine::PhysicsWorld>();
        world->addSystem<engine::Renderer>(); // its visibility pass tells pieces they left the view
        sink = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) problems.emplace_back(text);
        });
    }

    void TearDown() override {
        engine::log::removeSink(sink);
        Room::clear();
        engine::Resources::clear(); // templates go while their world is still there
        world.reset();
        engine::Stores::close();
        std::filesystem::remove_all(saves);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->step(FrameSeconds, false);
    }

    /// A shipped prop at `at`, made live (on its hit layer) as a room's entry would.
    engine::Object& prop(const std::string& name, engine::vec3 at, bool live = true) {
        auto prefab = engine::Template::load("Props/" + name);
        EXPECT_TRUE(prefab) << name;
        engine::Object* made = prefab->instantiate(at, engine::quat{1, 0, 0, 0});
        if (live) made->getComponent<PropLayeringObject>()->activate();
        return *made;
    }
    static int health(const engine::Object& prop) { return prop.getComponent<PropHealth>()->currentHealth; }
    static engine::Rigidbody& body(const engine::Object& prop) {
        return *prop.getComponent<engine::Rigidbody>();
    }

    /// A controller on its own object, so the bus has somewhere to go; `heard` collects the
    /// EffectAudio sounds.
    void listenToBus() {
        engine::Object::create("Kelvane")->addComponent<Kelvane>();
        Kelvane::eventDelivered.add(&WorldTest::noteEvent);
        heardSounds().clear();
    }
    static std::vector<std::string>& heardSounds() {
        static std::vector<std::string> sounds;
        return sounds;
    }
    static void noteEvent(const PEventObject& event) {
        if (event.m_event != PEvent::EffectAudio) return;
        if (const auto* message = dynamic_cast<const MessagePEventObject*>(&event))
            heardSounds().push_back(message->m_message);
    }

    std::filesystem::path saves;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> problems; // warnings and errors logged during the test
    int sink = 0;
};

} // namespace worldtest
