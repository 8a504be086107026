/*
 * Loads clips, curves and templates from the content folder beside the tests and checks that they
 * arrive with the right lengths, wraps and keys. The fixture registers the types and sets the
 * resource root before anything loads, and clears the resources after each test. Later tests build
 * on the earlier steps: a template holds curves inline or by path, and an instantiated one plays
 * its default clip by itself.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Curve.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A component that keeps curves the way the game's curve library does.
class CurveHolder : public Component {
public:
    // The two fields cover both ways a file can give a curve: `curve` is written out in the
    // component and owned by it, `shared` names a resource and points to the same object as other
    // users of that path.
    Curve curve;
    std::shared_ptr<Curve> shared;
    void describe(Fields& f) override { f.add("curve", curve).add("shared", shared); }
};

// SetUp runs before each test, so the registrations have to bear being repeated in one process.
class ClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        log::setEcho(true, log::Level::Warning);
        registerResourceTypes();
        registerAnimationComponents();
        registerAnimationResources();
        // A template names its components as text, so this test's own type needs a registered name
        // before CurveLibrary can be read.
        ComponentTypes::add<CurveHolder>("CurveHolder");
        // The macro is a string literal that the compiler joins with the path, so the tests find
        // their content from whatever directory they are started in.
        Resources::setRoot(KRAAKEL_SOURCE_DIR "/tests/engine/animation/content");
    }
    // Loaded resources are kept in a cache outside the fixture. Clearing it makes the next test
    // load from its files again.
    void TearDown() override { Resources::clear(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->step(0.25f, false);
    }
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(ClipFiles, ClipsAndCurvesLoadByPath) {
    const auto wave = Resources::load<AnimationClip>("Clips/Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name(), "Wave");
    EXPECT_EQ(wave->length(), 1);
    EXPECT_EQ(wave->wrapMode(), WrapMode::Loop);
    EXPECT_EQ(wave->curves().size(), 3u) << "position, rotation, active";

    const auto bow = Resources::load<AnimationClip>("Clips/Bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->length(), 0.75f) << "no length given: the last key's time";

    const auto slam = Resources::load<Curve>("Curves/SlamIn");
    ASSERT_NE(slam, nullptr);
    EXPECT_EQ(slam->evaluate(0), 0);
    EXPECT_FLOAT_EQ(slam->evaluate(0.6f), 1.2f);
    EXPECT_FLOAT_EQ(slam->evaluate(1), 1);
    // A straight line from (0, 0) to (0.6, 1.2) would pass 0.6 here, so a larger value shows that
    // the slope given in the file is used.
    EXPECT_GT(slam->evaluate(0.3f), 0.6f) << "the steep start";
    EXPECT_EQ(slam->before(), CurveWrap::Clamp);
    EXPECT_EQ(slam->after(), CurveWrap::PingPong);
    // Ping-pong mirrors at the end time 1: 1.4 lies 0.4 past it and reads the curve at 1 - 0.4 =
    // 0.6.
    EXPECT_FLOAT_EQ(slam->evaluate(1.4f), slam->evaluate(0.6f));
}

TEST_F(ClipFiles, ComponentsHoldCurvesInlineOrByPath) {
    const auto library = Template::load("CurveLibrary");
    ASSERT_NE(library, nullptr);
    // Read from the template itself, with no object instantiated.
    const CurveHolder* holder = library->component<CurveHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->curve.keys().size(), 3u);
    EXPECT_EQ(holder->curve.evaluate(0.5f), 1);
    EXPECT_EQ(holder->curve.after(), CurveWrap::Loop);
    // The curve loops over one second, so 1.5 reads the same point as 0.5.
    EXPECT_FLOAT_EQ(holder->curve.evaluate(1.5f), 1);
    ASSERT_NE(holder->shared, nullptr);
    // Compares pointers, not keys: loading the path again must return the very object the
    // component holds.
    EXPECT_EQ(holder->shared, Resources::load<Curve>("Curves/SlamIn")) << "shared through the cache";
}

TEST_F(ClipFiles, AClipThatCannotPlayIsRefusedWithAReason) {
    // The log counts for the whole process, so only the growth during this test says anything.
    const size_t errors = log::count(log::Level::Error);
    EXPECT_EQ(Resources::load<AnimationClip>("Clips/Broken"), nullptr);
    EXPECT_GT(log::count(log::Level::Error), errors);
}

TEST_F(ClipFiles, ATemplateNamesItsClipsAndPlaysTheDefaultOne) {
    const auto avatarTemplate = Template::load("Avatar");
    ASSERT_NE(avatarTemplate, nullptr);
    Object* avatar = avatarTemplate->instantiate();
    auto* animation = avatar->getComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->clipCount(), 2u);
    // True before any step, because instantiating the template already starts its default clip.
    EXPECT_TRUE(animation->isPlaying("Wave"));
    ASSERT_NE(animation->state("Bow"), nullptr);

    Object* hand = avatar->find("Arm/Hand");
    Object* glow = avatar->find("Arm/Hand/Glow");
    frames(1);
    EXPECT_FALSE(glow->activeSelf());
    // Clip time 0.5, the middle of the one-second wave: the hand is at its top and the flag has
    // switched on. Two more steps reach 1, where the hand is down again.
    frames(2);
    EXPECT_FLOAT_EQ(hand->transform().localPosition().y, 2);
    EXPECT_TRUE(glow->activeSelf());
    frames(2);
    EXPECT_FLOAT_EQ(hand->transform().localPosition().y, 0);

    animation->crossFade("Bow", 0.25f);
    // The fade takes 0.25 s, a single step, so Wave has stopped well before the fourth. Bow then
    // sets the angle alone, and it turns the avatar itself, not a child.
    frames(4);
    EXPECT_FALSE(animation->isPlaying("Wave"));
    EXPECT_NEAR(avatar->transform().localEulerAngles().x, 30, 1e-3f);
}

} // namespace
