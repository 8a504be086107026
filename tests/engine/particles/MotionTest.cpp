// Where particles go and how they look as they age: local and world space under a moving
// object, speed and gravity, an even spread from a fast emitter, size, colour and turn over
// their life, and the same run from the same seed.
#include "ParticleFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

/// One particle at a time, from the object's very position.
ParticleSettings single(SimulationSpace space) {
    ParticleSettings s = still();
    s.playOnAwake = false;
    s.simulationSpace = space;
    s.shape.radius = 0;
    s.shape.angle = 0; // straight up
    return s;
}

class Space : public ParticleTest, public ::testing::WithParamInterface<std::pair<SimulationSpace, vec3>> {};

TEST_P(Space, LocalParticlesMoveWithTheirObjectAndWorldParticlesStayPut) {
    const auto [space, expected] = GetParam();
    ParticleSystem& system = makeSystem(single(space), nullptr, {1, 2, 3});
    system.emit(1);
    run(Frame);
    ASSERT_EQ(quadCentres(*system.renderer()).size(), 1u);
    EXPECT_NEAR(glm::distance(quadCentres(*system.renderer())[0], vec3{1, 2, 3}), 0, 1e-4f);

    system.transform().setPosition({11, 2, 3});
    run(Frame);
    EXPECT_NEAR(glm::distance(quadCentres(*system.renderer())[0], expected), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Space,
                         ::testing::Values(std::pair{SimulationSpace::Local, vec3{11, 2, 3}},
                                           std::pair{SimulationSpace::World, vec3{1, 2, 3}}),
                         [](const auto& info) {
                             return info.param.first == SimulationSpace::Local ? "local" : "world";
                         });

struct FlightCase {
    float speed;
    float gravityModifier;
    float height; // after one second
};

class Flight : public ParticleTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, ParticlesLeaveAtTheirSpeedAndFallByTheirShareOfGravity) {
    const FlightCase c = GetParam();
    Particles::setGravity({0, -10, 0});
    ParticleSettings s = single(SimulationSpace::World);
    s.startSpeed = FloatRange::constant(c.speed);
    s.gravityModifier = c.gravityModifier;
    ParticleSystem& system = makeSystem(s);
    system.emit(1);
    run(1);
    EXPECT_NEAR(quadCentres(*system.renderer())[0].y, c.height, 0.01f);
}

// Falling from rest covers g t² / 2 = 5 units in a second; stepped each frame, the speed is
// taken up before the move, so a little more: 10 × (1/60)² × (60 × 61 / 2) = 5.083.
INSTANTIATE_TEST_SUITE_P(Cases, Flight,
                         ::testing::Values(FlightCase{3, 0, 3}, FlightCase{0, 1, -5.083f},
                                           FlightCase{3, 2, -7.167f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ParticleTest, AFastEmitterInWorldSpaceLeavesAnEvenLineNotClumps) {
    ParticleSettings s = single(SimulationSpace::World);
    s.playOnAwake = true;
    s.emission.rateOverTime = 600; // ten a frame
    ParticleSystem& system = makeSystem(s);
    float x = 0;
    run(0.25f, [&] {
        x += 6; // ten particles a frame over six units: 0.6 apart
        system.transform().setPosition({x, 0, 0});
    });
    std::vector<float> xs;
    for (vec3 c : quadCentres(*system.renderer()))
        xs.push_back(c.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_GT(xs.size(), 100u);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 0.6f, 0.05f) << "between " << xs[i - 1] << " and " << xs[i];
}

TEST_F(ParticleTest, SizeColourAndTurnFollowTheirCurvesOverTheLife) {
    ParticleSettings s = single(SimulationSpace::World);
    s.startLifetime = FloatRange::constant(1);
    s.startSize = FloatRange::constant(2);
    s.sizeOverLifetime = {{0, 1}, {1, 3}};
    s.startColor = ColorRange::constant({1, 1, 1, 1});
    s.colorOverLifetime = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
    s.rotationOverLifetime = FloatRange::constant(90); // degrees per second
    ParticleSystem& system = makeSystem(s);
    system.emit(1);
    run(0.5f);

    const std::vector<vec3> corners = drawnPositions(*system.renderer());
    ASSERT_EQ(corners.size(), 4u);
    const vec3 bottom = corners[3] - corners[0]; // bottom left to bottom right
    EXPECT_NEAR(glm::length(bottom), 4, 1e-3f);  // 2 × the curve's 2 at half the life
    // Turned 45 degrees clockwise as seen from the default view along +z.
    EXPECT_NEAR(bottom.x, 4 * std::cos(Pi / 4), 1e-3f);
    EXPECT_NEAR(bottom.y, -4 * std::sin(Pi / 4), 1e-3f);
    const Color c = system.renderer()->mesh()->colors()[0];
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.g, 0, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);

    run(0.5f + Frame);
    EXPECT_EQ(system.particleCount(), 0); // its life is over
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    ParticleSettings s = still();
    s.startSpeed = {2, 6};
    s.startSize = {0.2f, 0.8f};
    s.startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    s.shape.kind = EmitterShapeKind::Hemisphere;
    s.emission.bursts = {{0, 30}};
    auto runOnce = [&] {
        Random::seed(42);
        ParticleSystem& system = makeSystem(s);
        run(0.2f);
        std::vector<vec3> drawn = drawnPositions(*system.renderer());
        std::vector<Color> colours(system.renderer()->mesh()->colors().begin(),
                                   system.renderer()->mesh()->colors().end());
        destroy(&system.object());
        return std::pair{drawn, colours};
    };
    const auto first = runOnce();
    run(Frame); // the first system goes
    const auto second = runOnce();
    ASSERT_EQ(first.first.size(), 120u);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

} // namespace
