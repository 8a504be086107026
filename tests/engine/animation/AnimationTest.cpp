/*
 * Drives an Animation player through a small object tree and checks the poses, flags and material
 * values its clips leave behind. The helpers build clips in memory. The fixture owns a world and
 * steps it in quarter seconds, so expected values follow from the number of frames since play. The
 * first step after a play shows clip time 0, and n steps show (n - 1) * 0.25. The tests go from
 * sampling one clip to wrap modes, fades, queues, layers, activation and missing children.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Animations.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Exact in binary, so clip times land on keys.
constexpr float Frame = 0.25f;

/// Stands in for a renderer: keeps the material values a clip writes.
class MaterialProbe : public Component, public AnimatedProperty {
public:
    // Written values stay here until overwritten, so a test sees the last value a clip wrote even
    // after that clip has stopped.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    void setAnimatedFloat(std::string_view property, float value) override {
        // The view need not outlive the call, so the map keeps a string of its own as the key.
        floats[std::string(property)] = value;
    }
    void setAnimatedColor(std::string_view property, Color value) override {
        colors[std::string(property)] = value;
    }
};

// Two keys, at 0 and at `length`. Passing the same value twice gives a constant track that still
// has a length.
std::vector<Vec3Key> ramp(float length, vec3 from, vec3 to) {
    return {{0, from}, {length, to}};
}

// Sets no length: the clip takes it from its keys. WrapMode::Default means the clip states no
// choice, which leaves it to the state or the player.
std::shared_ptr<AnimationClip> makeClip(std::string name, std::vector<ClipTrack> tracks,
                                        WrapMode wrap = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>();
    clip->setName(std::move(name));
    clip->setWrapMode(wrap);
    clip->setTracks(std::move(tracks));
    return clip;
}

/// A clip moving the hand up by `height` over `length` seconds, on a straight line.
std::shared_ptr<AnimationClip> lift(std::string name, float height, float length = 1,
                                    WrapMode wrap = WrapMode::Default) {
    // The path is relative to the object carrying the Animation, so the root's own name is not
    // part of it. Linear is asked for by name because the expected heights are plain fractions of
    // the clip time.
    ClipTrack t{.path = "Arm/Hand", .interpolation = Interpolation::Linear};
    t.position = ramp(length, vec3{0}, vec3{0, height, 0});
    return makeClip(std::move(name), {t}, wrap);
}

/// A clip holding the hand at one height.
std::shared_ptr<AnimationClip> hold(std::string name, float height, WrapMode wrap = WrapMode::Loop) {
    // Both keys are equal, so the height does not depend on the clip time. What the hand shows
    // then depends only on which clips play and with what weight.
    ClipTrack t{.path = "Arm/Hand"};
    t.position = ramp(1, vec3{0, height, 0}, vec3{0, height, 0});
    return makeClip(std::move(name), {t}, wrap);
}

// Builds Rufus > Arm > Hand > Glow with the player on Rufus, matching the paths "Arm/Hand" and
// "Arm/Hand/Glow" in the clips. The objects are raw pointers into the world, so a test that
// destroys one must not read its pointer again.
class Clips : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is shared by the whole process, so time left by an earlier test has to go
        // before the first step. The world already exists here, since members are initialised
        // before SetUp runs.
        Time::reset();
        rufus = Object::create("Rufus");
        Object* arm = Object::create("Arm", rufus);
        hand = Object::create("Hand", arm);
        glow = Object::create("Glow", hand);
        animation = rufus->addComponent<Animation>();
    }
    // A play counts from the next step: frames(3) after play samples clip times 0, 0.25 and 0.5.
    // Expected values in the tests rest on this count.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->step(Frame, false);
    }
    float handY() const { return hand->transform().localPosition().y; }

    std::unique_ptr<World> world = std::make_unique<World>();
    Object* rufus = nullptr;
    Object* hand = nullptr;
    Object* glow = nullptr;
    Animation* animation = nullptr;
};

TEST_F(Clips, SamplingHitsTheKeysAndBlendsBetweenThem) {
    MaterialProbe* material = hand->addComponent<MaterialProbe>();
    // One track may drive several things at once: here position, rotation, scale and a material
    // float, with `material` naming the property that the floats are written to.
    ClipTrack arm{.path = "Arm/Hand", .interpolation = Interpolation::Linear};
    arm.position = ramp(1, vec3{0}, vec3{0, 2, 0});
    arm.rotation = ramp(1, vec3{0}, vec3{0, 90, 0});
    arm.scale = ramp(1, vec3{1}, vec3{3});
    arm.material = "_Alpha";
    arm.floats = {{0, 0}, {1, 1}};
    // No interpolation is given, so these colour keys use the default, smooth one. It is a second
    // track on the same path because a track names a single material property.
    ClipTrack tint{.path = "Arm/Hand", .material = "_Color"};
    tint.colors = {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 1}}};
    ClipTrack sparkle{.path = "Arm/Hand/Glow"};
    sparkle.active = {{0, false}, {0.5f, true}};
    animation->addClip(makeClip("Raise", {arm, tint, sparkle}));
    // The length is the latest key of the tracks together: arm and tint end at 1, sparkle already
    // at 0.5.
    ASSERT_EQ(animation->state("Raise")->length(), 1);

    ASSERT_TRUE(animation->play("Raise"));
    frames(1);
    EXPECT_EQ(animation->state("Raise")->time(), 0) << "a clip shows its first pose first";
    EXPECT_EQ(handY(), 0);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(material->floats["_Alpha"], 0);

    // Clip time 0.25. The linear values are a quarter of the way: y 2 * 0.25 = 0.5, scale 1 + 2 *
    // 0.25 = 1.5, angle 90 * 0.25 = 22.5.
    frames(1);
    EXPECT_FLOAT_EQ(handY(), 0.5f);
    EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1.5f);
    EXPECT_NEAR(hand->transform().localEulerAngles().y, 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(material->floats["_Alpha"], 0.25f);
    EXPECT_GT(material->colors["_Color"].r, 0.5f) << "smooth colour keys ease out of red";
    EXPECT_FALSE(glow->activeSelf());

    frames(1);
    EXPECT_TRUE(glow->activeSelf()) << "the flag steps at its key";
    // Halfway between two keys with flat ends, the smooth curve meets the straight line, so red is
    // exactly half gone.
    EXPECT_FLOAT_EQ(material->colors["_Color"].r, 0.5f);

    // Clip times 0.75 and 1. The second step lands on the last key, so the end pose can be
    // compared exactly.
    frames(2);
    EXPECT_EQ(handY(), 2);
    EXPECT_EQ(hand->transform().localScale(), vec3{3});
    EXPECT_EQ(material->floats["_Alpha"], 1);
    EXPECT_EQ(material->colors["_Color"], (Color{0, 0, 1, 1}));
    EXPECT_FALSE(animation->isPlaying("Raise")) << "a once clip stops at its end, keeping its last pose";
}

TEST_F(Clips, WrapModesDecideWhatFollowsTheEnd) {
    // A mode can be set in three places. Default in one of them passes the choice on, so each case
    // sets its mode in one place and leaves the others at Default.
    enum class SetOn { State, Clip, Player };
    struct Case {
        WrapMode mode;
        SetOn on;
        float yAfter; // at clip time 1.25 of a one-second lift to 2
        bool playing;
    };
    // At clip time 1.25 the lift has run a quarter second past its end. Loop wraps to 0.25, height
    // 0.5. PingPong runs back to 0.75, height 1.5. Once and ClampForever both hold 2 and differ
    // only in whether the clip still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, SetOn::State, 2, false},       {WrapMode::Loop, SetOn::State, 0.5f, true},
        {WrapMode::PingPong, SetOn::State, 1.5f, true}, {WrapMode::ClampForever, SetOn::State, 2, true},
        {WrapMode::Loop, SetOn::Clip, 0.5f, true},      {WrapMode::PingPong, SetOn::Player, 1.5f, true},
        {WrapMode::Default, SetOn::State, 2, false}, // nothing set anywhere: once
    };
    for (const Case& c : cases) {
        // Encodes the case in one number for the failure message: the last digit is the SetOn
        // value, the digits before it the wrap mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.on));
        // Looping cases are still running when the next one begins, so the player is stopped
        // before its clip is replaced.
        animation->stop();
        animation->setWrapMode(c.on == SetOn::Player ? c.mode : WrapMode::Default);
        // Adding a clip under a name already in use must give a state without the old wrap mode.
        // Otherwise ClampForever from the fourth case would still hold in the fifth, which sets
        // Loop on the clip.
        animation->addClip(lift("Lift", 2, 1, c.on == SetOn::Clip ? c.mode : WrapMode::Default));
        if (c.on == SetOn::State) animation->state("Lift")->setWrapMode(c.mode);
        animation->play("Lift");
        frames(6); // clip times 0, 0.25 ... 1.25
        EXPECT_FLOAT_EQ(handY(), c.yAfter);
        EXPECT_EQ(animation->isPlaying("Lift"), c.playing);
    }
}

TEST_F(Clips, ANegativeSpeedPlaysTheClipBackwards) {
    animation->addClip(lift("FadeIn", 2));
    AnimationState* state = animation->state("FadeIn");
    // Set once, before the rounds. The speed belongs to the state and lasts from one play to the
    // next.
    state->setSpeed(-1);
    for (int round = 0; round < 2; ++round) {
        // From rest a backwards clip starts at its end, the second play as much as the first.
        animation->play("FadeIn");
        std::vector<float> heights;
        for (int i = 0; i < 5; ++i) {
            frames(1);
            heights.push_back(handY());
            if (i == 2) {
                EXPECT_FLOAT_EQ(state->normalizedTime(), 0.5f);
            }
        }
        // Clip times 1, 0.75, 0.5, 0.25 and 0, at 2 units per second. Quarter steps are exact in
        // binary, so the floats can be compared without a tolerance.
        EXPECT_EQ(heights, (std::vector<float>{2, 1.5f, 1, 0.5f, 0})) << "play " << round + 1;
        EXPECT_FALSE(animation->isPlaying("FadeIn")) << "a once clip played backwards ends at its start";
        EXPECT_EQ(state->time(), 0);
    }
}

TEST_F(Clips, CrossFadeWeightsSumToOneThroughoutTheFade) {
    // The heights 0, 4 and 8 let the mix be read from the hand: Idle adds nothing, Walk adds 4
    // times its weight and Run 8 times.
    animation->addClip(hold("Idle", 0));
    animation->addClip(hold("Walk", 4));
    animation->addClip(hold("Run", 8));
    animation->play("Idle");
    frames(1);
    animation->crossFade("Walk", 1.0f);
    // Sums over all states, stopped ones too, so a state that has faded out must report weight 0
    // for the total to stay at 1.
    const auto weights = [&] {
        float sum = 0;
        for (AnimationState* s : animation->states())
            sum += s->weight();
        return sum;
    };
    for (int i = 1; i <= 2; ++i) {
        frames(1);
        // A one-second fade gains 0.25 per quarter-second step, and unlike the clip time it has
        // already moved on the first step: 0.25, then 0.5.
        EXPECT_FLOAT_EQ(animation->state("Walk")->weight(), 0.25f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(weights(), 1);
        EXPECT_FLOAT_EQ(handY(), 4 * animation->state("Walk")->weight()) << "the pose is the weighted mix";
    }
    // A second fade from the middle of the first: all three fade at once and still sum to 1.
    animation->crossFade("Run", 0.5f);
    // The half-second fade is over after two steps. The tolerances allow for rounding when three
    // changing weights are added up.
    for (int i = 0; i < 2; ++i) {
        frames(1);
        EXPECT_NEAR(weights(), 1, 1e-6f);
        const float expected = 4 * animation->state("Walk")->weight() + 8 * animation->state("Run")->weight();
        EXPECT_NEAR(handY(), expected, 1e-5f);
    }
    EXPECT_FALSE(animation->isPlaying("Idle"));
    EXPECT_FALSE(animation->isPlaying("Walk")) << "faded-out states stop";
    EXPECT_EQ(animation->state("Run")->weight(), 1);
    EXPECT_EQ(handY(), 8);
}

TEST_F(Clips, AQueuedClipPlaysOnceTheOthersHaveEnded) {
    // Half a second long, so three steps play it out: clip times 0, 0.25 and 0.5.
    animation->addClip(lift("ButtonRelease", 1, 0.5f, WrapMode::Once));
    animation->addClip(hold("ButtonIdle", 3));
    animation->play("ButtonRelease");
    animation->playQueued("ButtonIdle");
    frames(2);
    EXPECT_FALSE(animation->isPlaying("ButtonIdle"));
    // The step that reaches the end still shows the ending clip's last pose, and the queued clip
    // starts within it. ButtonIdle counts as playing now but first moves the hand on the next
    // step.
    frames(1);
    EXPECT_EQ(handY(), 1) << "the first clip shows its end";
    EXPECT_FALSE(animation->isPlaying("ButtonRelease"));
    EXPECT_TRUE(animation->isPlaying("ButtonIdle"));
    frames(1);
    EXPECT_EQ(handY(), 3);

    // Pressed again before the idle came back, then released: the idle is queued once.
    animation->play("ButtonRelease");
    animation->playQueued("ButtonIdle");
    animation->play("ButtonRelease");
    animation->playQueued("ButtonIdle");
    frames(3);
    EXPECT_TRUE(animation->isPlaying("ButtonIdle"));
    // A leftover queue entry would start ButtonIdle as this release ends. That it stays silent
    // shows that the two playQueued calls above left only one entry, now used up.
    animation->play("ButtonRelease");
    frames(3);
    EXPECT_FALSE(animation->isPlaying("ButtonIdle")) << "no second idle was left waiting";

    // Behind a looping clip the queue waits for good.
    animation->play("ButtonIdle");
    animation->playQueued("ButtonRelease");
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_FALSE(animation->isPlaying("ButtonRelease"));
    }
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
    animation->play("ButtonIdle");
    frames(10);
    EXPECT_FALSE(animation->isPlaying("ButtonRelease")) << "stop forgets the queue";
}

TEST_F(Clips, PlayReplacesItsLayerAndHigherLayersTakeTheirShareFirst) {
    animation->addClip(hold("Idle", 0));
    animation->addClip(hold("Walk", 4));
    animation->addClip(hold("Wave", 8));
    // Play stops what runs in the same layer. With Wave in layer 1, Idle and Walk replace each
    // other in layer 0 without touching it.
    animation->state("Wave")->setLayer(1);
    animation->play("Idle");
    animation->play("Wave");
    EXPECT_TRUE(animation->isPlaying("Idle")) << "another layer";
    animation->play("Walk");
    EXPECT_FALSE(animation->isPlaying("Idle"));
    EXPECT_TRUE(animation->isPlaying("Wave"));

    animation->state("Wave")->setWeight(0.5f);
    frames(1);
    // The upper layer takes its weight first, 0.5 of 8, and the layer below shares the remaining
    // 0.5, which gives 4 + 2 = 6.
    EXPECT_FLOAT_EQ(handY(), 0.5f * 8 + 0.5f * 4);
    animation->state("Wave")->setWeight(1);
    frames(1);
    EXPECT_FLOAT_EQ(handY(), 8) << "a full upper layer leaves nothing below";

    // StopAll reaches across layers, where a plain play would have left Wave running.
    animation->play("Idle", PlayMode::StopAll);
    EXPECT_FALSE(animation->isPlaying("Wave"));
}

TEST_F(Clips, TheDefaultClipPlaysByItselfWhenTheObjectComesOn) {
    for (bool automatic : {true, false}) {
        Object* avatar = Object::create("Avatar");
        // Inactive while it is put together, so the clip and the automatic flag are both in place
        // when activation decides whether to play.
        avatar->setActive(false);
        Object* arm = Object::create("Arm", avatar);
        Object* avatarHand = Object::create("Hand", arm);
        auto* player = avatar->addComponent<Animation>();
        player->setClip(lift("menuIdleLoop1", 2, 1, WrapMode::Loop));
        player->setPlayAutomatically(automatic);
        avatar->setActive(true);
        // Checked before any step: the playback starts within setActive itself.
        EXPECT_EQ(player->isPlaying("menuIdleLoop1"), automatic);
        // Clip time 0.5 of a one-second lift to 2 gives height 1. Without automatic play the hand
        // never leaves 0.
        frames(3);
        EXPECT_FLOAT_EQ(avatarHand->transform().localPosition().y, automatic ? 1.0f : 0.0f);

        if (automatic) {
            avatar->setActive(false);
            frames(2);
            EXPECT_FLOAT_EQ(avatarHand->transform().localPosition().y, 1) << "an inactive player holds";
            avatar->setActive(true);
            frames(1);
            // The clip goes on from 0.5 to 0.75, height 1.5. Starting over on activation would
            // show height 0 here.
            EXPECT_FLOAT_EQ(avatarHand->transform().localPosition().y, 1.5f);
        }
    }
}

TEST_F(Clips, MissingOrDestroyedChildrenAreSkippedAndFoundWhenThere) {
    // Nothing under Rufus is called Tail when the clip first plays. Such a track is skipped
    // without stopping the clip's other tracks.
    ClipTrack tail{.path = "Tail", .interpolation = Interpolation::Linear};
    tail.position = ramp(1, vec3{0}, vec3{1, 0, 0});
    ClipTrack arm{.path = "Arm/Hand", .interpolation = Interpolation::Linear};
    arm.position = ramp(1, vec3{0}, vec3{0, 2, 0});
    animation->addClip(makeClip("Wag", {tail, arm}, WrapMode::Loop));
    animation->play("Wag");
    frames(3);
    EXPECT_FLOAT_EQ(handY(), 1) << "the hand animates without the tail";

    Object* newTail = Object::create("Tail", rufus);
    // From here on `hand` must not be read, so the rest of the test looks only at the tail. The
    // clip still has a track for the lost object and must step past it.
    destroy(hand);
    frames(1);
    animation->play("Wag"); // a play looks again for what was missing
    frames(2);              // clip time 1.25 of a loop
    // The tail moves one unit per second, so its x equals the wrapped clip time: 1.25 - 1 = 0.25.
    EXPECT_FLOAT_EQ(newTail->transform().localPosition().x, 0.25f);
    EXPECT_EQ(Animations::current().playerCount(), 1u);
}

} // namespace
