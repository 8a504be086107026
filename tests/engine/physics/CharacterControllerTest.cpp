#include "engine/physics/CharacterController.h"

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

/// A character 2 tall with a 0.5 radius whose feet are at its object's origin.
class Controller : public PhysicsTest {
protected:
    Controller() {
        Object& o = *Object::create("Rufus");
        character = o.addComponent<CharacterController>();
        character->setCenter({0, 1, 0});
        steps(1);
    }
    Object& rufus() { return character->object(); }
    vec3 feet() { return rufus().transform().position(); }
    /// Moves frame by frame at `velocity` (units per second) for `frames` frames of 1/60 s.
    void walk(vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step(1.0f / 60, false);
            character->move(velocity / 60.0f);
        }
    }
    CharacterController* character = nullptr;
};

TEST_F(Controller, FallsOntoTheFloorAndStandsThereGrounded) {
    floor();
    rufus().transform().setPosition({0, 1, 0});
    walk({0, -5, 0}, 30);
    EXPECT_TRUE(character->isGrounded());
    EXPECT_TRUE(any(character->collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(feet().y, character->skinWidth(), 0.02f);
    // Walking on the level keeps it on the ground.
    walk({4, 0, 0}, 30);
    EXPECT_TRUE(character->isGrounded());
    EXPECT_NEAR(feet().x, 2, 0.01f);
    EXPECT_NEAR(character->velocity().x, 4, 0.01f);
}

TEST_F(Controller, SlidesAlongAWallItWalksIntoAt45Degrees) {
    floor();
    staticBox("Wall", {0, 2, 3}, {40, 4, 1}); // its face at z = 2.5
    walk({4, 0, 4}, 90);                      // 1.5 s: 6 units each way if nothing were there
    EXPECT_NEAR(feet().z, 2.5f - 0.5f - character->skinWidth(), 0.03f) << "stopped at the wall";
    EXPECT_GT(feet().x, 5.5f) << "kept going along it";
    EXPECT_TRUE(any(character->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(character->isGrounded());
}

TEST_F(Controller, ClimbsStepsBelowItsStepOffsetOnly) {
    floor();
    staticBox("Kerb", {3, 0.1f, 0}, {2, 0.2f, 10});  // 0.2 high, under the 0.3 step
    staticBox("Ledge", {3, 0.3f, 6}, {2, 0.6f, 10}); // 0.6 high
    walk({4, 0, 0}, 60);
    EXPECT_NEAR(feet().y, 0.2f + character->skinWidth(), 0.03f) << "on the kerb";
    EXPECT_GT(feet().x, 2.5f);

    rufus().transform().setPosition({0, 0.1f, 6});
    walk({4, 0, 0}, 60);
    EXPECT_LT(feet().x, 2.0f - 0.5f) << "stopped by the ledge";
    EXPECT_LT(feet().y, 0.2f);
}

TEST_F(Controller, IsMetByBodiesAndNoticedByTriggers) {
    floor();
    Object& pickup = staticBox("Pickup", {3, 1, 0}, vec3(0.5f));
    collider(pickup).setTrigger(true);
    auto& log = *pickup.addComponent<ContactLog>();
    walk({4, 0, 0}, 60);
    EXPECT_EQ(log.count("trigger-enter"), 1);
    EXPECT_EQ(log.own.front(), "trigger-enter Rufus");

    // A crate thrown at the standing character bounces off it.
    Object& crate = box("Crate", {feet().x + 4, 1, 0}, vec3(0.5f));
    body(crate).setVelocity({-10, 0, 0});
    seconds(0.5f);
    EXPECT_GT(body(crate).position().x, feet().x + 0.5f);
    const auto seen = Physics::raycast(feet() + vec3(0, 1, -5), {0, 0, 1}, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->collider, character) << "rays find the character too";
}

} // namespace
} // namespace engine::test
