// The school world's effects on this machine, per frame of 1/60 s, simulation only (no GPU):
//   PooledHits        a flurry of play: four hit bursts a frame from the hit pool and a death
//                     burst every tenth frame, with the game's own particle content
//   LightningOver40   one lightning strike over a room of 40 props on the real physics: the
//                     sphere query, 40 delayed hits with damage and pushes, and the physics steps
//                     of the 0.7 s until the last prop is hit; per strike
// Counters give live particles and bodies hit.
#include "app/Game.h"
#include "core/device/TheDevice.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/particles/Particles.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Stores.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "world/health/PropHealth.h"
#include "world/impacts/DamagingImpact.h"
#include "world/particles/ParticlePools.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr engine::quat NoTurn{1, 0, 0, 0};

struct Stage {
    std::unique_ptr<engine::World> world;
    engine::Particles* particles = nullptr;

    Stage() {
        static const bool registered = (Game::registerEverything(), true);
        (void)registered;
        engine::Time::reset();
        engine::Random::seed(1);
        engine::Screen::setSize(1280, 720);
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        const auto save = std::filesystem::temp_directory_path() / "kraakel-bench-effects";
        std::filesystem::create_directories(save);
        engine::Stores::open(save);
        world = std::make_unique<engine::World>();
        world->addSystem<engine::PhysicsWorld>();
        particles = &world->addSystem<engine::Particles>();
        engine::Device::setMemoryMB(4096);
        engine::Object::create("TheDevice")->addComponent<TheDevice>();
    }
    ~Stage() {
        engine::Resources::clear();
        world.reset();
        engine::Stores::close();
    }
    void frame() { world->step(FrameSeconds, false); }
};

void PooledHits(benchmark::State& state) {
    Stage stage;
    engine::Object* pools = engine::Object::create("Kelvane");
    pools->addComponent<DamageParticlePool>();
    pools->addComponent<DeathParticlePool>();
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            const auto colour =
                DamageParticlePool::itemList[static_cast<size_t>(engine::Random::range(0, 7))];
            DamageParticlePool::Execute(
                colour, {engine::Random::range(-14.0f, 14.0f), 2, engine::Random::range(-22.0f, 0.0f)},
                NoTurn);
        }
        if (++frame % 10 == 0)
            DeathParticlePool::Execute(static_cast<UvFrame::frameType>(engine::Random::range(0, 18)),
                                       {0, 1, -10}, NoTurn);
        stage.frame();
    }
    state.counters["particles"] = static_cast<double>(stage.particles->stats().particles);
}
BENCHMARK(PooledHits)->Unit(benchmark::kMicrosecond);

void LightningOver40(benchmark::State& state) {
    Stage stage;
    engine::Object* floor = engine::Object::create("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<engine::BoxCollider>()->setSize({60, 1, 60});
    std::vector<engine::Ref<PropHealth>> props;
    for (int i = 0; i < 40; ++i) {
        engine::Object* prop = engine::Object::createUnplaced("Desk");
        prop->setLayer(13);
        prop->transform().setPosition(
            {-12.0f + 3.0f * static_cast<float>(i % 8), 1, -2.0f - 3.0f * static_cast<float>(i / 8)});
        prop->addComponent<engine::Rigidbody>()->setMass(20);
        prop->addComponent<engine::BoxCollider>()->setSize({2.4f, 2, 1.4f});
        auto* health = prop->addComponent<PropHealth>();
        health->maxHealth = 1000000;
        prop->place();
        props.emplace_back(health);
    }
    stage.frame();
    int hit = 0;
    for (auto _ : state) {
        engine::Object* strike = engine::Object::createUnplaced("Strike");
        strike->transform().setPosition({0, 0, -8});
        strike->addComponent<LightningImpact>()->radius = 15;
        strike->place();
        for (int f = 0; f < 45; ++f)
            stage.frame();
        engine::destroy(strike);
        stage.frame();
    }
    for (const auto& health : props)
        hit += health->currentHealth < health->maxHealth ? 1 : 0;
    state.counters["bodiesHit"] = hit;
}
BENCHMARK(LightningOver40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
