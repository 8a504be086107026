#include "engine/physics/Joints.h"

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, FixedJointHoldsABodyToTheWorldAndToAnotherBody) {
    Object& sign = box("Sign", {0, 3, 0});
    sign.addComponent<FixedJoint>();
    Object& plank = box("Plank", {2, 3, 0}, {1, 0.2f, 1});
    Object& hanger = box("Hanger", {3, 3, 0}, vec3(0.5f));
    hanger.addComponent<FixedJoint>()->setConnectedBody(&body(plank));
    plank.addComponent<FixedJoint>();
    seconds(2);
    EXPECT_NEAR(glm::length(body(sign).position() - vec3(0, 3, 0)), 0, 0.02f);
    EXPECT_NEAR(glm::length(body(hanger).position() - vec3(3, 3, 0)), 0, 0.05f);
}

TEST_F(Joints, HingeTurnsOnlyAboutItsAxisWithinItsLimits) {
    Physics::setGravity(vec3(0));
    // A door hinged on its left edge about the vertical.
    Object& door = box("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
    auto& hinge = *door.addComponent<HingeJoint>();
    hinge.setAnchor({-0.5f, 0, 0});
    hinge.setAxis({0, 1, 0});
    hinge.setLimits(true, -60, 60);
    steps(1);
    body(door).addForceAtPosition({0, 0, 3}, {1, 1, 0}, ForceMode::Impulse);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        widest = std::max(widest, std::abs(hinge.angle()));
    }
    // A limit is met at the end of a step, so the door may pass it by one step's turn at most.
    const float oneStep = body(door).maxAngularVelocity() * Step * RadToDeg;
    EXPECT_GT(widest, 55);
    EXPECT_LT(widest, 60 + oneStep);
    // The hinge edge stays where it was, the door stays upright.
    const vec3 edge = door.transform().transformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(glm::length(edge - vec3(0, 1, 0)), 0, 0.02f);
    EXPECT_NEAR(glm::dot(door.transform().up(), vec3(0, 1, 0)), 1, 1e-3f);
}

TEST_F(Joints, BreakUnderMoreThanTheirBreakForceAndRemoveThemselves) {
    floor();
    Object& light = box("Light", {-2, 3, 0}, vec3(1), 1);
    auto& holds = *light.addComponent<FixedJoint>();
    holds.setBreakForce(100); // holds 1 kg under 30 N
    Object& heavy = box("Heavy", {2, 3, 0}, vec3(1), 10);
    auto& gives = *heavy.addComponent<FixedJoint>();
    gives.setBreakForce(100); // gives way under 300 N
    const Ref<Joint> held(holds), gave(gives);
    seconds(2);
    EXPECT_TRUE(held);
    EXPECT_NEAR(body(light).position().y, 3, 0.05f);
    EXPECT_FALSE(gave) << "a broken joint removes itself";
    EXPECT_NEAR(body(heavy).position().y, 0.5f, 0.05f);
}

TEST_F(Joints, RemovingAJointLetsTheBodyGo) {
    Object& part = box("Part", {0, 3, 0});
    auto& joint = *part.addComponent<FixedJoint>();
    seconds(1);
    ASSERT_NEAR(body(part).position().y, 3, 0.02f);
    destroy(&joint);
    body(part).setConstraints(RigidbodyConstraints::None);
    body(part).setMass(60);
    seconds(0.5f);
    EXPECT_LT(body(part).position().y, 0);
}

} // namespace
} // namespace engine::test
