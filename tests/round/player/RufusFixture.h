// A world for Rufus's tests: the baked game content, every class registered, physics, clips and
// tweens stepping at the game's 1/60 s frames, a floor to walk on, the 2D layer's camera and
// helpers that put a finger on the screen.
#pragma once

#include "app/Game.h"
#include "engine/animation/Animations.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Stores.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "round/player/PlayerCharacter.h"
#include "round/weapons/PlayerWeaponSelector.h"
#include "round/weapons/Weapon.h"
#include "world/health/PropHealth.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace rufustest {

using engine::Object;
using engine::vec2;
using engine::vec3;

inline constexpr float FrameSeconds = 1.0f / 60.0f;
inline constexpr int BreakableLayer = 13;

class RufusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Time::setFixedDeltaTime(0.03f); // bodies step at 33 Hz, as in a round
        engine::Random::seed(1);
        engine::Screen::setSize(1280, 720);
        engine::Input::reset();
        Game::registerEverything();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        save = std::filesystem::temp_directory_path() / (std::string("kraakel-rufus-") + info->name());
        std::filesystem::create_directories(save);
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        engine::Stores::open(save);
        world = std::make_unique<engine::World>();
        world->addSystem<engine::PhysicsWorld>();
        world->addSystem<engine::Animations>();
        world->addSystem<engine::Tweens>();
        Object* floor = Object::create("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<engine::BoxCollider>()->setSize({200, 1, 200});
        Object* flat = Object::create("Main Camera");
        flat->transform().setPosition({0, 0, -100});
        auto* camera = flat->addComponent<engine::Camera>();
        camera->setProjection(engine::Projection::Orthographic);
        camera->setOrthographicSize(360);
        camera->setCullingMask(engine::LayerMask{1} << 8);
    }

    void TearDown() override {
        engine::Input::reset();
        engine::Resources::clear();
        world.reset();
        engine::Stores::close();
        std::filesystem::remove_all(save);
    }

    /// Rufus as a round makes him: at `at`, looking along the world's -x, holding the bat.
    PlayerCharacter& rufus(vec3 at = {0, 0.1f, 0}) {
        const auto prefab = engine::Template::load("Characters/PlayerCharacter");
        Object* made = prefab->instantiate(at, engine::eulerToQuat({0, 270, 0}));
        auto* character = made->getComponent<PlayerCharacter>();
        character->SetWeapon(WeaponType::NerfBat);
        return *character;
    }

    /// A breakable box of `health` on the prop layer, with a body.
    PropHealth& prop(vec3 at, int health) {
        Object* box = Object::create("Box");
        box->setLayer(BreakableLayer);
        box->transform().setPosition(at);
        box->addComponent<engine::BoxCollider>()->setSize({1.5f, 1.5f, 1.5f});
        box->addComponent<engine::Rigidbody>();
        auto* hp = box->addComponent<PropHealth>();
        hp->setHealth(health);
        return *hp;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->step(FrameSeconds, false);
            engine::Input::beginFrame();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s / FrameSeconds + 0.5f)); }
    /// Holds the stick along `stick` for `s` seconds, as the controls do each frame; the
    /// distance he covered on the floor.
    vec3 hold(PlayerCharacter& character, vec3 stick, float s) {
        const vec3 from = character.transform().position();
        for (int i = 0; i < static_cast<int>(s / FrameSeconds + 0.5f); ++i) {
            character.Move(stick);
            frames(1);
        }
        vec3 d = character.transform().position() - from;
        d.y = 0;
        return d;
    }

    std::filesystem::path save;
    std::unique_ptr<engine::World> world;
};

} // namespace rufustest
