// Effects that follow the round's pauses, power-ups and frenzies: the play-and-die clip, the
// freeze overlay, the frenzy-only objects, the colour cycle and the camera shake.
#include "EffectsFixture.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "round/frenzy/Frenzy.h"
#include "round/powerups/PowerupFreeze.h"
#include "world/effects/ActivateOnFrenzy.h"
#include "world/effects/CameraShake.h"
#include "world/effects/Colorify.h"
#include "world/effects/FreezePlaneEnable.h"
#include "world/effects/PlayAnimationAndDie.h"

using namespace effectstest;
using engine::Object;
using engine::Ref;

namespace {

// Fixture for effects driven by messages, static events or a clip. Times are checked to within a
// frame or two, since a change can only show on a frame.
class Pausable : public EffectsTest {
protected:
    /// An object whose clip player holds the clip `clip`, `length` seconds long.
    Object& clipped(const std::string& name, const std::string& clip, float length,
                    const std::string& extra = "") {
        // The clip moves a child called Dot, so the template written next must have a child of
        // that name for the track to find.
        write("Clips/" + clip + ".clip.yaml",
              "length: " + std::to_string(length) +
                  "\ntracks:\n  - path: Dot\n    position:\n      - { time: 0, value: [0, 0, 0] }\n"
                  "      - { time: " +
                  std::to_string(length) + ", value: [0, 1, 0] }\n");
        // The clip does not start by itself, so any playing comes from the component under test.
        // `extra` is pasted in as further list items: it needs the two-space indent and a closing
        // line break, because "children:" follows it directly.
        write(name + ".yaml", "object: " + name + "\ncomponents:\n  - Animation: { clips: [Clips/" + clip +
                                  "], "
                                  "playAutomatically: false }\n" +
                                  extra + "children:\n  - object: Dot\n");
        return *engine::Template::load(name)->instantiate();
    }
};

TEST_F(Pausable, APauseDuringTheClipPutsOffTheEndByItsLength) {
    Object& effect =
        clipped("Poof", "Fade", 2, "  - PlayAnimationAndDie: { m_gameObject: \".\", m_animation: Fade }\n");
    // Becomes empty when the object is destroyed. The plain reference `effect` must not be used
    // after that.
    const Ref<Object> alive(&effect);
    frames(1);
    const float started = engine::Time::time();
    // A condition that never holds turns timeWhen into a plain wait until the given time.
    timeWhen([] { return false; }, started + 1);
    effect.broadcastMessage("OnPauseGame");
    timeWhen([] { return false; }, started + 4);
    effect.broadcastMessage("OnResumeGame");
    ASSERT_TRUE(alive);
    const float gone = timeWhen([&] { return !alive; }, started + 8);
    // The clip lasts 2 s and the pause runs from second 1 to second 4, so the end moves from 2 to
    // 2 + 3 = 5.
    EXPECT_NEAR(gone - started, 5, 2 * FrameSeconds);
}

TEST_F(Pausable, WithoutAClipTheEffectGoesOnItsFirstFrame) {
    // With no Animation and no clip name there is no end to wait for, so the effect must remove
    // itself or it would stay in the world.
    auto* effect = Object::create("Poof")->addComponent<PlayAnimationAndDie>();
    const Ref<Object> alive(&effect->object());
    frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(Pausable, TheFrostFadesInWithTheFreezeAndHidesOnceItHasFadedOut) {
    Object& plane = clipped("FreezePlane", FreezePlaneEnable::ClipName, 0.5f, "  - FreezePlaneEnable: {}\n");
    // The plane hides itself as soon as it is made, before any frame runs, so no frost flashes up
    // at the start.
    EXPECT_FALSE(plane.activeSelf());
    PowerupFreeze::FreezeTimeEnded.raise(); // already hidden: only the clip is set up
    frames(40);
    EXPECT_FALSE(plane.activeSelf());

    PowerupFreeze::FreezeTimeStarted.raise();
    EXPECT_TRUE(plane.activeSelf());
    // 40 frames are about 0.67 s, enough for the 0.5 s fade-in to finish, so the way back below
    // starts from full frost.
    frames(40);
    engine::AnimationState* fade =
        plane.getComponent<engine::Animation>()->state(FreezePlaneEnable::ClipName);
    ASSERT_NE(fade, nullptr);
    PowerupFreeze::FreezeTimeEnded.raise();
    EXPECT_LT(fade->speed(), 0) << "played backwards";
    const float ended = engine::Time::time();
    const float hidden = timeWhen([&] { return !plane.activeSelf(); }, ended + 2);
    // Played backwards from its end, the clip takes its full 0.5 s again before the plane may
    // hide.
    EXPECT_NEAR(hidden - ended, 0.5f, 2 * FrameSeconds);
    engine::destroy(&plane);
    frames(1);
    // The event is static and outlives the plane, so a handler left behind would be called on a
    // destroyed object at the next freeze.
    EXPECT_TRUE(PowerupFreeze::FreezeTimeStarted.empty());
}

TEST_F(Pausable, AFrenzyObjectShowsOnlyBetweenTheFrenzysStartAndEnd) {
    auto* onFrenzy = Object::create("Disco")->addComponent<ActivateOnFrenzy>();
    Object& disco = onFrenzy->object();
    // The object is inactive from the start and must still hear the events, so its subscription
    // cannot depend on being active.
    EXPECT_FALSE(disco.activeSelf());
    Frenzy::FrenzyStarted.raise();
    EXPECT_TRUE(disco.activeSelf());
    Frenzy::FrenzyEnded.raise();
    EXPECT_FALSE(disco.activeSelf());
}

TEST_F(Pausable, AColourCyclePassesThroughItsColoursInFramesAndKeepsTheLast) {
    // Left unplaced until the colours and the time are set, so that the component starts with
    // them.
    Object* o = Object::createUnplaced("Glow");
    o->addComponent<engine::MeshRenderer>();
    auto* cycle = o->addComponent<Colorify>();
    cycle->timePerColor = 0.5f; // 30 frames a colour
    cycle->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    o->place();
    engine::Material& material = o->getComponent<engine::MeshRenderer>()->material();
    // The first blend starts from whatever colour the material has, here white, and not from the
    // first colour in the list.
    material.setColor({1, 1, 1, 1});
    frames(30); // white to red, the first frame included
    EXPECT_NEAR(material.color().r, 1, 1e-3);
    EXPECT_NEAR(material.color().g, 0, 1e-3);
    frames(1 + 15); // a frame for the step, then half of the next blend
    EXPECT_NEAR(material.color().r, 0.5f, 1e-3) << "halfway from red to green";
    EXPECT_NEAR(material.color().g, 0.5f, 1e-3);
    // 15 frames finish green, one is the step, 30 blend to blue, and 60 more would show a cycle
    // that wrongly began again.
    frames(15 + 1 + 30 + 60);
    EXPECT_NEAR(material.color().b, 1, 1e-3);
    EXPECT_NEAR(material.color().r, 0, 1e-3) << "the last colour stays";
}

TEST_F(Pausable, TheCameraShakeComesBackToRest) {
    auto* shake = Object::create("GameCamera")->addComponent<CameraShake>();
    // Set after the component was added, so a rest position remembered at that earlier moment
    // would bring the camera back to the wrong place.
    shake->transform().setPosition({1, 2, 3});
    CameraShake::shakeCamera();
    frames(10);
    EXPECT_NE(shake->transform().position(), (engine::vec3{1, 2, 3}));
    // With the ten frames before, this makes 50, about 0.83 s, by which time the shake has to be
    // over.
    frames(40);
    EXPECT_NEAR(glm::length(shake->transform().position() - engine::vec3{1, 2, 3}), 0, 1e-3);
}

} // namespace
