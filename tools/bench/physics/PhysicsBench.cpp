// Steps 300 awake boxes piled on a floor through the engine's physics world and through bare
// Bullet with the same settings, in one run, and prints how much slower the engine's frame is.
//
//   build/tools/bench/physics/bench_physics [Google Benchmark flags]
//
// The engine side times whole frames of one fixed step each (hooks, the step, its notices and
// the interpolated poses); "PhysicsWorld step" times the step and the drawing poses alone.

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// The scene: a 10 x 10 grid of stacks three high on a floor, with the game's step, gravity and
// solver passes.
constexpr int Columns = 10;
constexpr int Layers = 3;
// Boxes are 1 wide, so 0.1 stays free between stacks and they start as separate piles.
constexpr float Spacing = 1.1f;
constexpr float BoxSize = 1;
constexpr float Step = 0.03f;
constexpr float Gravity = 30;
constexpr int SolverIterations = 6;
constexpr float Friction = 0.6f;
constexpr float AngularDrag = 0.05f;
// 100 steps of 0.03 s are 3 simulated seconds. Both scenes run them in their constructors, so the
// piles have come down before timing starts.
constexpr int SettleSteps = 100;

vec3 boxPosition(int i) {
    const int layer = i / (Columns * Columns);
    const int row = (i / Columns) % Columns;
    const int column = i % Columns;
    return {(float(column) - Columns / 2) * Spacing, BoxSize / 2 + float(layer) * BoxSize * 1.01f,
            (float(row) - Columns / 2) * Spacing};
}
constexpr int BoxCount = Columns * Columns * Layers;

// ---- through the engine -------------------------------------------------------------------------

struct EngineScene {
    EngineScene() {
        Time::reset();
        // The fixed step equals the time passed to World::step below, which is what makes a frame
        // hold one physics step. Changing one without the other would break the comparison with
        // bare Bullet.
        Time::setFixedDeltaTime(Step);
        Physics::setGravity({0, -Gravity, 0});
        Physics::setDefaultSolverIterations(SolverIterations);
        physics = &world->addSystem<PhysicsWorld>();
        Object& floor = *Object::create("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>()->setSize({60, 1, 60});
        for (int i = 0; i < BoxCount; ++i) {
            Object& box = *Object::create("Box");
            box.transform().setPosition(boxPosition(i));
            box.addComponent<BoxCollider>()->setSize(vec3(BoxSize));
            auto* body = box.addComponent<Rigidbody>();
            body->setSleepThreshold(0); // awake all the time
            bodies.push_back(body);
        }
        for (int i = 0; i < SettleSteps; ++i)
            world->step(Step, false);
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    PhysicsWorld* physics = nullptr;
    std::vector<Rigidbody*> bodies;
};

void engineFrame(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state)
        scene.world->step(Step, false);
    // Proof that the load is the intended one: below 300, some boxes have gone to sleep and the
    // engine has less to do than bare Bullet, whose boxes can't.
    state.counters["awake"] = double(std::count_if(scene.bodies.begin(), scene.bodies.end(),
                                                   [](const Rigidbody* b) { return !b->isSleeping(); }));
}

void engineStep(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) {
        // Calls the physics system directly instead of World::step, so the rest of the frame's
        // work stays out of the figure.
        scene.physics->fixedStep();
        scene.physics->animate();
    }
}

// ---- bare Bullet --------------------------------------------------------------------------------

btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's default multiplies the two values, which would turn 0.6 and 0.6 into 0.36. The
    // average keeps 0.6.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

struct BareScene {
    BareScene() {
        // Bullet keeps these two callbacks in globals, not in the world. They must be set before
        // the settling steps, which already make contacts.
        gCalculateCombinedFrictionCallback = averageFriction;
        gCalculateCombinedRestitutionCallback = averageRestitution;
        world.setGravity(btVector3(0, -Gravity, 0));
        world.getSolverInfo().m_numIterations = SolverIterations;
        // Adds a second friction direction per contact, which costs solver time. The flag is or-ed
        // in to keep the default modes.
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Mass 0 makes the body static in Bullet. With no motion state, its transform is set
        // directly.
        floor = std::make_unique<btRigidBody>(0, nullptr, &floorShape);
        floor->getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        floor->setFriction(Friction);
        world.addRigidBody(floor.get());
        boxShape.setMargin(0.04f);
        btVector3 inertia;
        // Computed once, since all the boxes share one shape and a mass of 1.
        boxShape.calculateLocalInertia(1, inertia);
        // The same drag and sweeps as the engine's bodies get by default.
        const float angularDamping = 1 - std::pow(1 / (1 + AngularDrag * Step), 1 / Step);
        for (int i = 0; i < BoxCount; ++i) {
            auto body = std::make_unique<btRigidBody>(1, nullptr, &boxShape, inertia);
            const vec3 p = boxPosition(i);
            body->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            body->setFriction(Friction);
            // Bullet scales spin by (1 - damping)^Step in each step, so the converted value works
            // out as 1 / (1 + 0.05 × 0.03), about 0.9985 per step.
            body->setDamping(0, angularDamping);
            // Sweeping starts when a box moves more than 0.5 in one step. The swept sphere's
            // radius of 0.45 keeps it inside the box, whose half size is 0.5.
            body->setCcdMotionThreshold(BoxSize / 2);
            body->setCcdSweptSphereRadius(BoxSize / 2 * 0.9f);
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            boxes.push_back(std::move(body));
        }
        // Zero substeps makes Bullet take exactly one step of the time given, with no accumulator
        // and no interpolation. bareStep makes the same call.
        for (int i = 0; i < SettleSteps; ++i)
            world.stepSimulation(Step, 0, Step);
    }
    // The Bullet world holds plain pointers to bodies it doesn't own. Since floor and boxes are
    // declared after it, they would be destroyed first, so they are taken out of the world here.
    ~BareScene() {
        for (auto& box : boxes)
            world.removeRigidBody(box.get());
        world.removeRigidBody(floor.get());
    }
    // The order of these members matters: the world keeps pointers to the four above it, so it
    // must be built after them and destroyed before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape floorShape{btVector3(30, 0.5f, 30)};
    btBoxShape boxShape{btVector3(BoxSize / 2, BoxSize / 2, BoxSize / 2)};
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btRigidBody>> boxes;
};

void bareStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state)
        scene.world.stepSimulation(Step, 0, Step);
}

/// Prints the engine-to-Bullet ratios of the median times after the usual table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual table, then keeps one time per benchmark name: the median where runs are
    // repeated, or the run itself where there is a single one. Means and deviations are passed
    // over.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // The time is in the benchmark's own unit. The ratios hold because all three are
            // registered in microseconds.
            if (median || single) m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A name that never ran reads as 0 here, as when a filter leaves out the Bullet benchmark.
        // There is then nothing to divide by, and no ratio is printed.
        const double bare = m_times["bare Bullet step"];
        if (bare <= 0) return;
        for (const char* name : {"PhysicsWorld frame", "PhysicsWorld step"}) {
            if (m_times.count(name))
                std::printf("%-20s %.3f x bare Bullet (%d awake boxes)\n", name, m_times[name] / bare,
                            BoxCount);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

BENCHMARK(engineFrame)
    ->Name("PhysicsWorld frame")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(engineStep)
    ->Name("PhysicsWorld step")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareStep)
    ->Name("bare Bullet step")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // Repetitions of the three interleave, so a busy machine slows all of them alike.
    std::vector<char*> args(argv, argv + argc);
    // A named local, because the argument array needs writable characters that stay alive through
    // Initialize.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Goes right behind the program name, ahead of the caller's flags, so the same flag on the
    // command line is parsed later and wins.
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
