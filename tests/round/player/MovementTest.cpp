/*
 * Drives the hero's movement through a real world stepped at 60 frames a second and checks what
 * comes out: distance covered, facing, height and clip speeds. Stick input goes in through the
 * character's Move, Look, Stop and Attack, and hold repeats Move before each frame because
 * movement needs a fresh report. Other tests raise the power-up signals directly, so no timer runs
 * and every start is paired with its end by hand. Each test steps two frames before it acts.
 */
#include "RufusFixture.h"
#include "engine/animation/Animation.h"
#include "round/player/PlayerAnimations.h"
#include "round/player/PlayerMovement.h"
#include "round/player/PlayerSpeed.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/starmode/StarMode.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace rufustest;

namespace {
// Angle in degrees between two unit rotations. Their dot product is the cosine of half the angle,
// hence the factor 2. A quaternion and its negative are the same turn, so the sign is dropped, and
// the cap at 1 keeps rounding from giving acos a value it answers with NaN.
float angleTo(engine::quat a, engine::quat b) {
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * engine::RadToDeg;
}
} // namespace

using Movement = RufusTest;

TEST_F(Movement, WalksAlongTheStickTurnedByTheCameraYawAndSettlesAtFiveSixthsOfHisTopSpeed) {
    PlayerCharacter& r = rufus();
    frames(2);
    hold(r, {0, 0, 1}, 0.3f); // past the first steps of the smoothing
    const vec3 walked = hold(r, {0, 0, 1}, 0.4f);
    // A yaw of 315 degrees takes the stick's +z to about (-0.71, 0, 0.71).
    const vec3 along = engine::angleAxis(315, {0, 1, 0}) * vec3{0, 0, 1};
    EXPECT_GT(glm::dot(glm::normalize(walked), along), 0.995f) << "the camera's yaw turns the stick";
    // 13 units a second x the weapon's 1.2 is the target; the friction settles at 5/6 of it.
    EXPECT_NEAR(glm::length(walked) / 0.4f, 13.0f, 0.6f);
    EXPECT_FLOAT_EQ(r.getComponent<PlayerSpeed>()->sprintingModifier(), 1) << "no sprint before 0.75 s";
}

TEST_F(Movement, KeepsMovingIntoASprintAndAnAttackOrLettingGoDropsIt) {
    PlayerCharacter& r = rufus();
    auto* speed = r.getComponent<PlayerSpeed>();
    frames(2);
    hold(r, {1, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(speed->sprintingModifier(), 1.8f);
    const vec3 sprinted = hold(r, {1, 0, 0}, 0.5f);
    // 13 x 1.8 is 23.4 units a second, so about 11.7 units in this half second.
    EXPECT_NEAR(glm::length(sprinted) / 0.5f, 13.0f * 1.8f, 1.2f);

    r.Attack();
    EXPECT_FLOAT_EQ(speed->sprintingModifier(), 1) << "an attack ends the sprint at once";
    seconds(1);
    // The sprint is built up afresh, since the attack has already dropped it and Stop would
    // otherwise have nothing to end.
    hold(r, {1, 0, 0}, 2.0f);
    r.Stop();
    EXPECT_FLOAT_EQ(speed->sprintingModifier(), 1) << "so does letting go of the stick";
}

TEST_F(Movement, TurnsTowardsTheStickAndStandsStillWhilePaused) {
    PlayerCharacter& r = rufus();
    frames(2);
    r.Look({0, 90, 0});
    seconds(1);
    // 90 + 315 is 405 degrees, the same facing as 45; comparing rotations instead of yaw numbers
    // makes the full turn irrelevant.
    EXPECT_LT(angleTo(r.transform().rotation(), engine::eulerToQuat({0, 90 + 315, 0})), 2.0f);

    auto* movement = r.getComponent<PlayerMovement>();
    hold(r, {0, 0, 1}, 0.5f);
    movement->OnPauseGame(); // the controls go with the pause: nothing reports
    const vec3 before = r.transform().position();
    const engine::quat facing = r.transform().rotation();
    r.Look({0, 0, 0});
    seconds(0.5f);
    EXPECT_LT(glm::distance(before, r.transform().position()), 0.01f);
    EXPECT_LT(angleTo(facing, r.transform().rotation()), 0.01f);
    movement->OnResumeGame();
    seconds(0.5f);
    const vec3 resumed = r.transform().position();
    seconds(0.5f);
    EXPECT_LT(glm::distance(resumed, r.transform().position()), 0.01f)
        << "the pause cleared the target: he stands until the stick reports again";
}

TEST_F(Movement, IsPutBackOnTheFloorBand) {
    PlayerCharacter& r = rufus();
    frames(2);
    // One start above the band and one below it, so both directions of the correction are covered.
    for (float height : {3.0f, 0.0f}) {
        r.transform().setPosition({0, height, 0});
        frames(1);
        EXPECT_FLOAT_EQ(r.transform().position().y, 0.1f) << "from " << height;
    }
}

TEST_F(Movement, HisClipsFollowTheSpeedTotalsAndSlowDownWhileHeIsBig) {
    PlayerCharacter& r = rufus();
    frames(2);
    engine::Animation* clips = r.animations()->animation();
    PowerupSpeed::BonusSpeedStarted.raise();
    EXPECT_NEAR(clips->state("WalkForward")->speed(), 1.5f * 1.2f, 1e-4f) << "bonus x the weapon's movement";
    EXPECT_NEAR(clips->state("Swing1")->speed(), 1.5f, 1e-4f) << "bonus x the weapon's attack speed";
    EXPECT_FLOAT_EQ(clips->state("Idle")->speed(), 1) << "idle keeps its own pace";
    StarMode::BonusSizeStarted.raise();
    EXPECT_NEAR(clips->state("WalkForward")->speed(), 1.5f * 1.2f * 0.6667f, 1e-4f);
    EXPECT_NEAR(clips->state("Swing1")->speed(), 1.5f, 1e-4f);
    StarMode::BonusSizeEnded.raise();
    PowerupSpeed::BonusSpeedEnded.raise();
    EXPECT_NEAR(clips->state("WalkForward")->speed(), 1.2f, 1e-4f);
}
