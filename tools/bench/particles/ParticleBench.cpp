// Particle costs on this machine, at the game's 1280x720, per frame of 1/60 s:
//   HitBursts  21 hit systems (seven colours, three of each) bursting 40 billboards every half
//              second, in three shared materials; simulation and meshes, no GPU
//   Shards     18 death systems bursting 50 mesh shards each every second; no GPU
//   Frenzy     both of those and a swinging weapon trail, drawn from the game camera over a floor
// Counters give live particles, meshes handed to renderers, and the draw calls and triangles drawn.
#include "GlContext.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int Width = 1280, Height = 720;

// A thin triangular splinter. shards() builds it once and hands the same mesh to its 18 systems.
std::shared_ptr<Mesh> shardMesh() {
    MeshRecipe r;
    MeshPart p;
    p.shape = Shape::Extrusion;
    p.outline = {{0, 0}, {0.6f, 0.1f}, {0.2f, 0.5f}};
    p.depth = 0.1f;
    p.color = "warmWood";
    r.parts.push_back(p);
    return Mesh::fromRecipe(r);
}

struct Stage {
    std::unique_ptr<test::GlContext> gl; // outlives the world
    std::unique_ptr<World> world;
    // Borrowed from the world, like the renderer below. Both pointers are dead once the world is
    // reset.
    Particles* particles = nullptr;
    Renderer* renderer = nullptr;

    // Builds the stage in dependency order: screen size, the GL context if asked for, the world,
    // its systems, then the camera. The seed is fixed so that random spreads start alike from run
    // to run. When no context can be made, gl stays null and the caller has to check it before
    // measuring.
    explicit Stage(bool withGpu) {
        Screen::setSize(Width, Height);
        Random::seed(1);
        if (withGpu) gl = test::GlContext::create(Width, Height);
        world = std::make_unique<World>();
        particles = &world->addSystem<Particles>();
        renderer = &world->addSystem<Renderer>();
        // Warming up needs the context, and doing it here keeps that work out of the timed loop.
        if (gl) renderer->warmUp();
        Object* o = Object::create("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition({21, 32, -33});
        o->transform().setEulerAngles({45, 315, 0});
        o->addComponent<Camera>()->setFieldOfView(35);
    }
    ~Stage() { world.reset(); }

    // The object is created unplaced and given its position, settings and material first. place()
    // comes last, so the system enters the world already configured instead of starting with
    // default settings.
    ParticleSystem& system(const ParticleSettings& settings, vec3 at, std::shared_ptr<Material> material) {
        Object* o = Object::createUnplaced("Effect");
        o->transform().setPosition(at);
        auto* s = o->addComponent<ParticleSystem>();
        s->settings() = settings;
        s->setMaterial(std::move(material));
        o->place();
        return *s;
    }

    // With rateOverTime at 0 the burst at time 0 is the sole source of particles: 21 × 40 = 840
    // per half second. Lifetimes of 0.5 to 0.8 s outlast that period, so the tail of one burst
    // overlaps the start of the next.
    void hits() {
        ParticleSettings s;
        s.duration = 0.5f;
        s.startLifetime = {0.5f, 0.8f};
        s.startSpeed = {5, 10};
        s.startSize = {0.3f, 0.6f};
        s.gravityModifier = 1;
        s.simulationSpace = SimulationSpace::World;
        s.shape.kind = EmitterShapeKind::Hemisphere;
        s.emission.rateOverTime = 0;
        s.emission.bursts = {{0, 40}};
        s.sizeOverLifetime = {{0, 1}, {1, 0}};
        std::shared_ptr<Material> looks[3];
        for (auto& look : looks)
            look = std::make_shared<Material>(ShaderKind::Transparent);
        // Seven columns 4 apart and three rows 6 apart. For i = 8 the column is 1 and the row 1,
        // which gives x = -10, z = -10 and looks[2]. Taking i % 3 gives each material seven
        // systems and neighbours in a row different ones.
        for (int i = 0; i < 21; ++i)
            system(s, {static_cast<float>(i % 7) * 4 - 14, 1, -4 - static_cast<float>(i / 7) * 6},
                   looks[i % 3]);
    }

    // 18 × 50 = 900 shards per second. No shard lives longer than the 1 s duration, so bursts
    // follow one another with hardly any overlap, unlike those of hits().
    void shards() {
        ParticleSettings s;
        s.duration = 1;
        s.startLifetime = {0.7f, 1};
        s.startSpeed = {4, 8};
        s.startSize = {0.8f, 1.2f};
        s.gravityModifier = 1.5f;
        s.simulationSpace = SimulationSpace::World;
        s.renderMode = ParticleRenderMode::Mesh;
        s.rotationOverLifetime = {200, 500};
        s.emission.rateOverTime = 0;
        s.emission.bursts = {{0, 50}};
        const auto mesh = shardMesh();
        const auto look = std::make_shared<Material>(ShaderKind::LitVertexColor);
        // Six columns 5 apart and three rows 5 apart, from x = -12, z = -8 to x = 13, z = -18 for
        // i = 17.
        for (int i = 0; i < 18; ++i)
            system(s, {static_cast<float>(i % 6) * 5 - 12, 1, -8 - static_cast<float>(i / 6) * 5}, look)
                .setMesh(mesh);
    }

    void frame() {
        // The context has to be current before the step, because the step does the drawing.
        // Without a context the second argument of step() is false and the frame is simulation
        // alone.
        if (gl) gl->bind();
        world->step(1.0f / 60, gl != nullptr);
        if (gl) gl->finish(); // the frame's cost, not just the time to queue it
    }
};

// Reads the statistics once after the timed loop, so the counters are not averages over the
// iterations. Live particles rise and fall with the bursts, and the figure depends on where in
// that cycle the run ends. Draw calls and triangles are left out when nothing was drawn.
void report(benchmark::State& state, const Stage& stage) {
    state.counters["particles"] = stage.particles->stats().particles;
    state.counters["meshes"] = stage.particles->stats().meshes;
    state.counters["vertices"] = stage.particles->stats().vertices;
    if (stage.gl) {
        state.counters["draws"] = stage.renderer->stats().drawCalls;
        state.counters["triangles"] = stage.renderer->stats().triangles;
    }
}

void HitBursts(benchmark::State& state) {
    Stage stage(false);
    stage.hits();
    for (int i = 0; i < 30; ++i) // into the steady state
        stage.frame();
    for (auto _ : state)
        stage.frame();
    report(state, stage);
}

void Shards(benchmark::State& state) {
    Stage stage(false);
    stage.shards();
    // Half a second is half of the shards' period. The shortest lifetime is 0.7 s, so timing
    // begins with the first burst still alive.
    for (int i = 0; i < 30; ++i)
        stage.frame();
    for (auto _ : state)
        stage.frame();
    report(state, stage);
}

void Frenzy(benchmark::State& state) {
    Stage stage(true);
    if (!stage.gl) return state.SkipWithError("no GL ES 3 context");
    Object::create("Sun")->addComponent<Light>()->transform().setEulerAngles({50, 330, 0});
    MeshRecipe floor;
    MeshPart part;
    // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0.
    part.position = {0, -0.1f, -12};
    part.size = {32, 0.2f, 24};
    part.color = "cream";
    floor.parts.push_back(part);
    Object* ground = Object::create("Floor");
    auto* r = ground->addComponent<MeshRenderer>();
    r->setMesh(Mesh::fromRecipe(floor));
    r->setSharedMaterial(std::make_shared<Material>(ShaderKind::LitVertexColor));
    stage.hits();
    stage.shards();
    Object* sword = Object::create("Sword");
    auto* trail = sword->addComponent<TrailRenderer>();
    trail->setTime(0.25f);
    trail->setMinVertexDistance(0.2f);
    trail->widthOverLength() = {{0, 1}, {1, 0}};
    float angle = 0;
    // Moves the sword on a circle of radius 3 around (0, 2, -12). The warm-up and the timed loop
    // share the angle, so the path continues without a jump between them. It must run before each
    // frame, since a trail grows from movement.
    auto swing = [&] {
        angle += 12;
        sword->transform().setPosition(vec3{0, 2, -12} + angleAxis(angle, {0, 1, 0}) * vec3{0, 0, 3});
    };
    for (int i = 0; i < 30; ++i) {
        swing();
        stage.frame();
    }
    for (auto _ : state) {
        swing();
        stage.frame();
    }
    report(state, stage);
    // KRAAKEL_SHOT=file.png keeps a picture of the scene measured.
    if (const char* shot = std::getenv("KRAAKEL_SHOT")) stage.renderer->writeScreenshot(shot);
}

} // namespace

BENCHMARK(HitBursts)->Unit(benchmark::kMicrosecond);
BENCHMARK(Shards)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frenzy)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
