/*
 * Builds small scenes of boxes and balls, runs them for a fixed time and checks where the bodies
 * end up, how fast they move and whether they sleep. The fixture's helpers make the objects,
 * `body` reaches an object's Rigidbody, and `seconds` and `steps` advance the simulation. Some
 * tests compare the body's pose with its object's transform, since game code moves one and the
 * solver the other. Gravity and the default solver passes are set through static Physics calls,
 * which the tests make before they build their scene.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentTypes.h"

namespace engine::test {
namespace {

using Bodies = PhysicsTest;

// A unit crate at rest on a floor whose top is at zero has its centre at 0.5. Body and transform
// are checked separately because the transform may lag behind while the body moves; at rest they
// must agree.
TEST_F(Bodies, BoxFallsRestsOnTheFloorAndFallsAsleep) {
    floor();
    Object& crate = box("Crate", {0, 5, 0});
    seconds(4);
    EXPECT_NEAR(body(crate).position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(body(crate).velocity()), 0.05f);
    EXPECT_TRUE(body(crate).isSleeping());
}

// GoogleTest finds `PrintTo` through the argument's type and uses it to describe the case in its
// output.
struct StackCase {
    int solverIterations;
    friend void PrintTo(const StackCase& c, std::ostream* os) {
        *os << c.solverIterations << " solver passes";
    }
};
class StackedFurniture : public PhysicsTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackedFurniture, StaysStackedAtTheGameStepAndSleeps) {
    // A desk, a computer on it and a monitor on that: three high.
    Physics::setDefaultSolverIterations(GetParam().solverIterations);
    floor();
    std::vector<Object*> stack;
    // The centres start at 0.5, 1.51 and 2.52, so a gap of 0.01 separates the crates and they
    // settle onto each other instead of starting in overlap.
    for (int i = 0; i < 3; ++i)
        stack.push_back(&box("Crate", {0, 0.5f + float(i) * 1.01f, 0}, vec3(1), 10));
    seconds(5);
    for (int i = 0; i < 3; ++i) {
        const vec3 p = body(*stack[size_t(i)]).position();
        // Settled centres are one crate height apart: 0.5, 1.5 and 2.5.
        EXPECT_NEAR(p.y, 0.5f + float(i), 0.1f) << "crate " << i;
        EXPECT_NEAR(p.x, 0, 0.1f) << "crate " << i;
        EXPECT_TRUE(body(*stack[size_t(i)]).isSleeping()) << "crate " << i;
    }
}
INSTANTIATE_TEST_SUITE_P(GameSolverSettings, StackedFurniture, ::testing::Values(StackCase{4}, StackCase{6}));

TEST_F(Bodies, AnIslandTakesTheMostSolverPassesAnyOfItsBodiesAsks) {
    // A heavy crate on a light one sinks into it when the solver is given too few passes.
    Physics::setDefaultSolverIterations(1);
    floor();
    // Two equal stacks, each with a mass of 20 on a mass of 1. They stand six units apart and
    // never touch, so the passes asked for in one do not help the other.
    const auto stack = [this](float x) {
        Object& under = box("Under", {x, 0.5f, 0}, vec3(1), 1);
        Object& over = box("Over", {x, 1.5f, 0}, vec3(1), 20);
        return std::pair(&body(under), &body(over));
    };
    auto [plainUnder, plainOver] = stack(-3);
    auto [carefulUnder, carefulOver] = stack(3);
    // Only the lower crate asks for more; the upper one stays at the default of 1. The stack holds
    // only if the higher number counts for both.
    carefulUnder->setSolverIterations(30);
    seconds(1);
    // Unit crates that do not sink into each other have centres exactly 1 apart.
    const float plainGap = plainOver->position().y - plainUnder->position().y;
    const float carefulGap = carefulOver->position().y - carefulUnder->position().y;
    EXPECT_NEAR(carefulGap, 1, 0.02f);
    // Shows that one pass really lets the crates sink; otherwise the check above would prove
    // nothing about the 30 passes.
    EXPECT_LT(plainGap, carefulGap - 0.02f);
}

struct TunnelCase {
    // Also becomes the suffix of the test's name, so it must be unique among the cases and hold no
    // spaces or punctuation.
    const char* name;
    friend void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }
    bool sphere;
    vec3 velocity;
};
class FastBodies : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(FastBodies, DoNotTunnelThroughAThinWallOrFloor) {
    // A blast impulse of up to 200 on a 1 kg piece of debris: about 7 units a step, against a
    // wall and a floor a tenth of a unit thick.
    const TunnelCase& c = GetParam();
    staticBox("Wall", {5, 5, 0}, {0.1f, 10, 10});
    floor(0, {40, 0.1f, 40});
    // Ball and box both reach 0.15 from their centre along the axes, so the cases differ in shape
    // and not in size.
    Object& piece = c.sphere ? ball("Piece", {0, 3, 0}, 0.15f) : box("Piece", {0, 3, 0}, vec3(0.3f));
    // A velocity change ignores mass. At 200 units a second the piece covers the five units to the
    // wall in 0.025 s.
    body(piece).addForce(c.velocity, ForceMode::VelocityChange);
    seconds(1);
    const vec3 p = body(piece).position();
    // 5 is the middle of the wall, whose faces are at 4.95 and 5.05.
    EXPECT_LT(p.x, 5.0f) << "through the wall";
    EXPECT_GT(p.y, -0.05f) << "through the floor";
}
INSTANTIATE_TEST_SUITE_P(GameImpulses, FastBodies,
                         ::testing::Values(TunnelCase{"SphereAt200IntoWall", true, {200, 0, 0}},
                                           TunnelCase{"BoxAt200IntoWall", false, {200, 0, 0}},
                                           TunnelCase{"SphereAt200IntoFloor", true, {0, -200, 0}},
                                           TunnelCase{"BoxAt150Diagonal", false, {120, -90, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, AreDrawnBetweenTheirLastTwoStepsAndNeverAhead) {
    // Without gravity the puck keeps a steady 3 units a second along x, which makes the allowed
    // lag easy to state.
    Physics::setGravity(vec3(0));
    Object& puck = ball("Puck", {0, 0, 0});
    body(puck).setVelocity({3, 0, 0});
    float drawnBefore = -1;
    for (int frame = 0; frame < 30; ++frame) {
        // Steps the world by frames and not by physics steps, so that a frame can end between two
        // steps.
        world.step(1.0f / 60.0f, false);
        const float drawn = puck.transform().position().x;
        EXPECT_GE(drawn, drawnBefore) << "frame " << frame;
        EXPECT_LE(drawn, body(puck).position().x + 1e-5f) << "frame " << frame;
        // One physics step moves the puck by 3 * Step, so a pose between the last two steps lags
        // by no more than that.
        EXPECT_GE(drawn, body(puck).position().x - 3 * Step - 1e-5f) << "frame " << frame;
        drawnBefore = drawn;
    }
    // Some frames fall between steps: the drawn pose must not sit on step poses only.
    EXPECT_GT(drawnBefore, 0.0f);
}

TEST_F(Bodies, FollowTheirTransformWhenGameCodeMovesIt) {
    floor();
    Object& crate = box("Crate", {0, 0.5f, 0});
    seconds(2);
    // The crate has been resting for two seconds, so the move must also set it going again, or it
    // would hang at a height of 3.
    crate.transform().setPosition({7, 3, 0});
    steps(1);
    EXPECT_NEAR(body(crate).position().x, 7, 1e-4f);
    seconds(2);
    EXPECT_NEAR(body(crate).position().x, 7, 0.01f);
    EXPECT_NEAR(body(crate).position().y, 0.5f, 0.02f); // fell from where it was put
}

TEST_F(Bodies, RestingOnAStaticColliderFallWhenGameCodeMovesItAway) {
    Object& shelf = staticBox("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    floor();
    // The shelf's top is at 2.1, so the crate starts just touching it.
    Object& crate = box("Crate", {0, 2.6f, 0});
    seconds(3);
    // An assertion, since the rest only means something if the crate sleeps when its support goes.
    // Moving the shelf must wake it.
    ASSERT_TRUE(body(crate).isSleeping());
    shelf.transform().setPosition({10, 2, 0});
    seconds(2);
    EXPECT_NEAR(body(crate).position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, ColliderOnChildrenMoveAsOneBodyAroundTheirCentreOfMass) {
    floor();
    Object& bench = *Object::create("Bench");
    bench.transform().setPosition({0, 3, 0});
    // The body sits on the parent, which has no collider of its own; the two legs on the children
    // give it its shape.
    auto& rb = *bench.addComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        Object& leg = *Object::create("Leg", &bench);
        leg.transform().setLocalPosition({x, 0, 0});
        leg.addComponent<BoxCollider>()->setSize({0.5f, 1, 0.5f});
    }
    steps(1);
    // Equal legs at -1 and 1 balance at the parent's origin. The tolerance covers the short fall
    // during the one step.
    EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - vec3(0, 3, 0)), 0, 0.05f);
    seconds(3);
    // Both legs stand on the floor: the pair landed level, as one body.
    EXPECT_NEAR(rb.position().y, 0.5f, 0.03f);
    // The body's own x axis still points along the world's x, so it neither tipped nor turned.
    EXPECT_NEAR(glm::length(rb.rotation() * vec3(1, 0, 0) - vec3(1, 0, 0)), 0, 0.01f);

    // The centre is given in the object's own space, hence the conversion through the bench's
    // transform in the check.
    rb.setCenterOfMass({1, 0, 0});
    EXPECT_NEAR(glm::length(rb.worldCenterOfMass() - bench.transform().transformPoint({1, 0, 0})), 0, 1e-3f);
}

TEST_F(Bodies, KinematicBodyMovedByMovePositionPushesDynamicOnes) {
    floor();
    Object& pusher = box("Pusher", {-3, 0.5f, 0});
    body(pusher).setKinematic(true);
    Object& crate = box("Crate", {0, 0.5f, 0});
    seconds(0.5f);
    for (int i = 0; i < 60; ++i) {
        // One move for each step: 60 moves of 0.1 carry the pusher from -3 to 3. It meets the
        // crate when its centre is at -1.
        body(pusher).movePosition(body(pusher).position() + vec3(0.1f, 0, 0));
        steps(1);
    }
    EXPECT_NEAR(body(pusher).position().x, 3, 1e-3f);
    // The pusher's front face ends at 3.5, so a crate centred beyond that was pushed ahead and not
    // passed through.
    EXPECT_GT(body(crate).position().x, 3.5f);
}

TEST_F(Bodies, FrozenAxesStayPut) {
    Physics::setGravity(vec3(0));
    Object& crate = box("Crate", {0, 0, 0});
    body(crate).setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    body(crate).addForceAtPosition({5, 5, 0}, {0.5f, 0.5f, 0}, ForceMode::VelocityChange);
    seconds(0.5f);
    EXPECT_NEAR(body(crate).position().x, 0, 1e-5f);
    // Y is left free: 5 units a second for half a second gives about 2.5.
    EXPECT_GT(body(crate).position().y, 1.0f);
    EXPECT_NEAR(glm::length(body(crate).angularVelocity()), 0, 1e-5f);
}

TEST_F(Bodies, PooledPiecesComeBackWhereTheyArePutAndAtRest) {
    floor();
    Object& piece = box("Piece", {0, 0.5f, 0});
    body(piece).setVelocity({20, 0, 0});
    steps(2);
    // Parked far away and switched off, then lent out again somewhere else.
    piece.setActive(false);
    // Moved while switched off, with steps in between, so neither the parked place nor the old
    // speed may show once it is back.
    piece.transform().setPosition({-9999, -9999, -9999});
    steps(3);
    piece.transform().setPosition({5, 3, 0});
    piece.setActive(true);
    // Read before any step runs: the speed of 20 must be gone as soon as the piece is active
    // again.
    EXPECT_EQ(body(piece).velocity(), vec3(0));
    // The blast is centred to the left of the piece and below it, so it pushes right and up. The
    // velocity changes at once, without waiting for a step.
    body(piece).addExplosionForce(10, {4, 2, 0}, 10, 2, ForceMode::Impulse);
    EXPECT_GT(body(piece).velocity().y, 0);
    seconds(3);
    EXPECT_NEAR(body(piece).position().y, 0.5f, 0.05f);
    EXPECT_GT(body(piece).position().x, 5);
}

TEST_F(Bodies, DestroyedWhileTouchingLeaveNothingBehind) {
    Object& ground = floor();
    auto& log = *ground.addComponent<ContactLog>();
    Object& crate = box("Crate", {0, 0.5f, 0});
    Object& lid = *Object::create("Lid", &crate);
    // The lid's underside is at 0.5 + 0.6 - 0.1 = 1, flush with the crate's top. It belongs to the
    // crate's body, so destroying it changes the shape of a body that is touching the floor.
    lid.transform().setLocalPosition({0, 0.6f, 0});
    lid.addComponent<BoxCollider>()->setSize({1, 0.2f, 1});
    seconds(1);
    destroy(&lid);
    steps(2);
    destroy(&crate);
    steps(2);
    // Losing the lid must not end the crate's contact and begin it anew.
    EXPECT_EQ(log.count("enter"), 1);
    // The sphere reaches down to 0.2 only, so the floor cannot be what it finds.
    EXPECT_FALSE(Physics::checkSphere({0, 0.5f, 0}, 0.3f));
    // One second rounded up to whole steps, plus the two runs of two steps.
    EXPECT_EQ(physics->stepCount(), int64_t(std::ceil(1 / Step)) + 4);
}

TEST_F(Bodies, ClonesOfATemplateAreBodiesOfTheirOwn) {
    // The template below adds its components by name, which needs their types registered first.
    registerPhysicsComponents();
    floor();
    Object& crate = *Object::createUnplaced("Crate");
    crate.addComponent("BoxCollider");
    auto* rb = static_cast<Rigidbody*>(crate.addComponent("Rigidbody"));
    ASSERT_NE(rb, nullptr);
    rb->setMass(3);
    crate.makeTemplate();
    Object& first = *Object::clone(crate, {0, 2, 0}, quat(1, 0, 0, 0));
    Object& second = *Object::clone(crate, {3, 2, 0}, quat(1, 0, 0, 0));
    seconds(2);
    for (Object* o : {&first, &second}) {
        EXPECT_NEAR(body(*o).position().y, 0.5f, 0.02f);
        // The mass set on the template reaches both clones.
        EXPECT_EQ(body(*o).mass(), 3);
    }
    EXPECT_NEAR(body(second).position().x, 3, 0.01f);
}

} // namespace
} // namespace engine::test
