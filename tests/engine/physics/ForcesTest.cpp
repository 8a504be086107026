#include "PhysicsFixture.h"

namespace engine::test {
namespace {

/// Bodies floating free: no gravity, no drag, so every change of velocity is the push's.
class Forces : public PhysicsTest {
protected:
    Forces() { Physics::setGravity(vec3(0)); }
    Rigidbody& floating(vec3 at, float mass, float radius = 0.5f) {
        Rigidbody& rb = body(ball("Body", at, radius, mass));
        rb.setAngularDrag(0);
        return rb;
    }
};

struct ModeCase {
    const char* name;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
    ForceMode mode;
    float rightAway; // speed straight after the call
    float afterStep; // speed after one 0.03 s step
};
class ForceModes : public Forces, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeTheVelocityOfA2kgBodyAsExpected) {
    const ModeCase& c = GetParam();
    Rigidbody& rb = floating({0, 0, 0}, 2);
    steps(1);
    rb.addForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(rb.velocity().x, c.rightAway, 1e-4f);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f) << "a force lasts one step";
}
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 0, 10.0f / 2 * 0.03f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 0,
                                                    10.0f * 0.03f},
                                           ModeCase{"Impulse", ForceMode::Impulse, 5, 5},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Forces, TorquesAndOffCentrePushesTurnTheBody) {
    Rigidbody& spun = floating({0, 0, 0}, 2);
    spun.setMaxAngularVelocity(100);
    spun.addTorque({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(spun.angularVelocity().y, 3, 1e-4f);

    // A push at the rim of a 1 kg ball (inertia 0.1 kg m²): 1 N s at 0.5 m turns it at 5 rad/s.
    Rigidbody& pushed = floating({5, 0, 0}, 1);
    pushed.addForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(pushed.velocity().z, 1, 1e-4f);
    EXPECT_NEAR(pushed.angularVelocity().y, -5, 1e-3f);

    // Spins are cut to the body's limit after each step.
    Rigidbody& limited = floating({-5, 0, 0}, 1);
    limited.addTorque({0, 50, 0}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(glm::length(limited.angularVelocity()), limited.maxAngularVelocity(), 1e-3f);
}

TEST_F(Forces, DragDividesTheVelocityEachStep) {
    Rigidbody& rb = floating({0, 0, 0}, 1);
    rb.setDrag(1);
    rb.setVelocity({10, 0, 0});
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 10 / (1 + 1 * Step), 1e-3f);
    steps(9);
    EXPECT_NEAR(rb.velocity().x, 10 / std::pow(1 + 1 * Step, 10.0f), 1e-3f);
}

TEST_F(Forces, ExplosionPushesAwayWeakeningToNothingAtItsRadius) {
    // Balls of radius 0.5 whose near sides are 2.5 and 7.5 from the blast; one out of reach.
    Rigidbody& near = floating({3, 0, 0}, 1);
    Rigidbody& far = floating({0, 0, -8}, 1);
    Rigidbody& outside = floating({0, 0, 11}, 1);
    for (Rigidbody* rb : {&near, &far, &outside})
        rb->addExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(near.velocity() - vec3(7.5f, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(far.velocity() - vec3(0, 0, -2.5f)), 0, 1e-3f);
    EXPECT_EQ(outside.velocity(), vec3(0));

    // No radius: full strength however far.
    Rigidbody& anywhere = floating({0, 0, 50}, 1);
    anywhere.addExplosionForce(10, {0, 0, 0}, 0, 0, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(anywhere.velocity()), 10, 1e-3f);
}

TEST_F(Forces, ExplosionUpwardModifierLiftsWhatItThrows) {
    Rigidbody& level = floating({3, 0, 0}, 1);
    Rigidbody& lifted = floating({0, 0, 3}, 1);
    level.addExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    lifted.addExplosionForce(10, {0, 0, 0}, 10, 2, ForceMode::Impulse);
    EXPECT_NEAR(level.velocity().y, 0, 1e-4f);
    EXPECT_GT(lifted.velocity().y, 0.5f * lifted.velocity().z);
    // Strength falls off with the real distance; the modifier bends only the direction.
    EXPECT_NEAR(glm::length(lifted.velocity()), 7.5f, 0.05f);
}

TEST_F(Forces, PushesWakeSleepingBodiesAndSkipKinematicOnes) {
    Physics::setGravity({0, -Gravity, 0});
    floor();
    Object& crate = box("Crate", {0, 0.5f, 0});
    seconds(3);
    ASSERT_TRUE(body(crate).isSleeping());
    body(crate).addForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body(crate).isSleeping());
    steps(1);
    EXPECT_GT(body(crate).position().y, 0.6f);

    Object& post = box("Post", {5, 0.5f, 0});
    body(post).setKinematic(true);
    body(post).addForce({100, 0, 0}, ForceMode::Impulse);
    body(post).addExplosionForce(100, {4, 0.5f, 0}, 5, 0, ForceMode::Impulse);
    steps(5);
    EXPECT_NEAR(glm::length(body(post).position() - vec3(5, 0.5f, 0)), 0, 1e-5f);
}

} // namespace
} // namespace engine::test
