// The letter effects: the bounce doubles the letter's scale and lights it up a tenth of the way
// in; the slam grows it from nothing to a little over the standard letter size.
#include "ui/daily/MessageLetterEffect.h"

#include "CoreFixture.h"
#include "round/letters/Letter.h"

using namespace engine;

namespace {

class LetterEffects : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        letter = Object::create("Letter")->addComponent<Letter>();
        effect = Object::create("Effects")->addComponent<MessageLetterEffect>();
    }
    void run(float seconds) { frames(static_cast<int>(seconds / coretest::FrameSeconds + 0.5f)); }
    vec3 scale() const { return letter->object().transform().localScale(); }
    Letter* letter = nullptr;
    MessageLetterEffect* effect = nullptr;
};

TEST_F(LetterEffects, TheBounceDoublesTheScaleAndLightsTheLetterEarly) {
    letter->object().transform().setLocalScale(vec3(3));
    effect->showLetterCompleteEffect(*letter);
    EXPECT_FALSE(letter->higlightAtLoad);
    run(0.07f);
    EXPECT_TRUE(letter->higlightAtLoad) << "lit a tenth of the way in";
    run(0.6f);
    EXPECT_NEAR(scale().x, 6, 1e-3f);
}

TEST_F(LetterEffects, TheSlamGrowsFromNothingInItsDuration) {
    effect->Slam(*letter, MessageLetterEffect::LETTER_SLAM_TIME);
    EXPECT_NEAR(scale().x, 0, 1e-3f);
    run(0.1f);
    EXPECT_GT(scale().x, 0);
    run(0.2f);
    EXPECT_NEAR(scale().y, Letter::LETTER__LOCAL_SCALE.y * 1.1f, 1e-3f);
}

} // namespace
