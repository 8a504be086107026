/*
 * Plays bat swings through world frames and checks their order, the moment they hit, their damage,
 * their push and how they are dropped. Attack only starts a swing; the hit falls at a later frame,
 * so the tests count frames between the press and the check, and can switch star mode or end the
 * round in that gap. Boxes are placed along the world's z because his spawn yaw turns his front
 * that way.
 */
#include "RufusFixture.h"
#include "engine/animation/Animation.h"
#include "round/game/GameModule.h"
#include "round/player/PlayerAnimations.h"
#include "round/starmode/StarMode.h"

#include <string>
#include <vector>

using namespace rufustest;

namespace {

class Combat : public RufusTest {
protected:
    /// The swing clip playing now, or "".
    static std::string swingPlaying(PlayerCharacter& r) {
        engine::Animation* clips = r.animations()->animation();
        // The clips are asked in order, so if two play at once during a blend the lower number is
        // returned.
        for (const char* name : {"Swing1", "Swing2", "Swing3"})
            if (clips->isPlaying(name)) return name;
        return "";
    }
};

} // namespace

TEST_F(Combat, QuickPressesChainTheThreeSwingsWhileHeWalks) {
    PlayerCharacter& r = rufus();
    frames(2);
    std::vector<int> started;
    struct Listener : engine::Handled {
        std::vector<int>* into;
        void on(int index) { into->push_back(index); }
    } listener;
    listener.into = &started;
    r.currentWeapon()->AttackStarted.add(&listener, &Listener::on);

    std::vector<std::string> clips;
    const vec3 from = r.transform().position();
    for (int frame = 0; frame < 90; ++frame) {
        // 90 frames give eight presses, at frames 0, 12 and so on up to 84, more than the three
        // swings need.
        if (frame % 12 == 0) r.Attack(); // a press every 0.2 s
        r.Move({1, 0, 0});
        frames(1);
        // A clip is noted only when it differs from the last one noted. One that plays for many
        // frames appears once, and frames without a swing are skipped.
        if (const std::string now = swingPlaying(r); !now.empty() && (clips.empty() || clips.back() != now))
            clips.push_back(now);
    }
    // The sizes are asserted first because begin() + 3 would run past the end of a shorter vector.
    // Only the first three are compared, as the presses go on after them.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 3), (std::vector<int>{0, 1, 2}));
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(clips.begin(), clips.begin() + 3),
              (std::vector<std::string>{"Swing1", "Swing2", "Swing3"}));
    EXPECT_GT(glm::length(r.transform().position() - from), 8.0f)
        << "the bat lets him walk through his swings";

    seconds(1); // no more presses: the combo runs out and he walks on
    r.Move({1, 0, 0});
    frames(1);
    EXPECT_FALSE(r.attacking);
    EXPECT_EQ(r.animations()->idleStateName(), "WalkForward");
}

TEST_F(Combat, TheSwingBreaksWhatStandsInFrontOfHimAtItsHitFrame) {
    PlayerCharacter& r = rufus();
    // He looks along the world's -x from his spawn yaw, so his own +x is the world's +z.
    engine::Ref<PropHealth> ahead = &prop({0, 0.75f, 2.5f}, 20);
    // Both boxes are held by Ref, which turns false when its box is destroyed; a plain reference
    // would be left dangling.
    engine::Ref<PropHealth> behind = &prop({0, 0.75f, -2.5f}, 20);
    frames(2);
    r.Attack();
    frames(6); // 0.1 s: the bat is still on its way
    EXPECT_TRUE(ahead);
    // 0.3 s is 18 more frames, 24 in all, which is well past the hit at frame 12.
    seconds(0.3f);
    EXPECT_FALSE(ahead) << "the first swing lands at frame 12 and breaks a box of 20";
    EXPECT_TRUE(behind);
}

TEST_F(Combat, TheSwingShovesWhatItDoesNotBreak) {
    PlayerCharacter& r = rufus();
    // With 1000 health the box outlasts the hit, so its body is still there to be asked for its
    // speed.
    PropHealth& heavy = prop({0, 0.75f, 2.5f}, 1000);
    auto* body = heavy.getComponent<engine::Rigidbody>();
    frames(2);
    r.Attack();
    seconds(0.25f);
    EXPECT_GT(body->velocity().z, 1.0f) << "pushed away from him";
    EXPECT_LT(heavy.currentHealth, 1000);
}

class CombatInStarMode : public Combat, public ::testing::WithParamInterface<bool> {};

// The star starts three frames after the press, before the hit lands, so the damage must be worked
// out at the hit and not at the press. Three times 24 is 72, enough for a box of 60; a plain 24
// leaves it 36.
TEST_P(CombatInStarMode, TriplesAHitAlreadyOnItsWay) {
    const bool star = GetParam();
    PlayerCharacter& r = rufus();
    engine::Ref<PropHealth> box = &prop({0, 0.75f, 2.5f}, 60);
    frames(2);
    r.Attack();
    frames(3);
    if (star) StarMode::BonusSizeStarted.raise();
    seconds(0.5f);
    EXPECT_EQ(static_cast<bool>(box), !star) << (star ? "24 x 3 breaks 60" : "24 does not");
    // Ends what the start above switched on, so that the bonus does not stay on after this case.
    if (star) StarMode::BonusSizeEnded.raise();
}
INSTANTIATE_TEST_SUITE_P(Star, CombatInStarMode, ::testing::Bool());

TEST_F(Combat, TheRoundsEndDropsASwingWithoutAHitOrACompletion) {
    PlayerCharacter& r = rufus();
    // One ordinary hit would break a box of 10, so its survival shows that no hit came at all.
    engine::Ref<PropHealth> box = &prop({0, 0.75f, 2.5f}, 10);
    frames(2);
    int completions = 0;
    struct Listener : engine::Handled {
        int* count;
        void on(bool) { ++*count; }
    } listener;
    listener.count = &completions;
    r.currentWeapon()->AttackCompleted.add(&listener, &Listener::on);
    r.Attack();
    frames(3);
    GameModule::gameEnded.raise();
    seconds(1);
    EXPECT_TRUE(box);
    EXPECT_EQ(completions, 0);

    // Resuming must not bring the dropped swing back. The second that follows leaves time for a
    // late hit or completion to show itself.
    r.currentWeapon()->Resumes(); // no attack runs: nothing to pick up again
    seconds(1);
    EXPECT_TRUE(box);
    EXPECT_EQ(completions, 0);
}
