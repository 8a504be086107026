// What the shop and the boost screen sell shows in the next round: the three boosts armed with
// the boost cards, and the levels of the time and speed upgrades.
#include "ShopFixture.h"
#include "progression/boosts/BoostButton.h"
#include "progression/boosts/BoostsMenu.h"
#include "round/clock/TimerModule.h"
#include "round/endblast/SuperRandomBlastMegaHyperModule.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/scoring/GameScores.h"
#include "round/starmode/StarMode.h"

namespace shoptest {
namespace {

BoostButton& boostCard(BoostType _type) {
    for (BoostButton* button : engine::World::current().findAll<BoostButton>())
        if (button->boostType() == _type) return *button;
    throw std::runtime_error("no card for the boost");
}

TEST_F(ShopTest, ArmedBoostsAndUpgradeLevelsTakeEffectInTheNextRound) {
    constexpr int TimeLevel = 2;
    constexpr int SpeedLevel = 4;
    presets = {{"PowTime", TimeLevel}, {"PowSpeed", SpeedLevel}};
    startGame(3, 1000);
    Kelvane::instance()->changeStateTo(KelvaneState::BoostSelection);
    run(0.6f);
    for (BoostType type : {BoostType::EndBlast, BoostType::ExtraTime, BoostType::ExtraMultiplier})
        boostCard(type).OnButtonPressed();
    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    for (int frame = 0; frame < 600 && !heardEvent(PEvent::StartGame); ++frame)
        run(FrameSeconds);
    ASSERT_TRUE(heardEvent(PEvent::StartGame));

    const auto* clock = Kelvane::instance()->findModule<TimerModule>();
    const float length = 60 + 5 + 3 * TimeLevel;
    EXPECT_NEAR(clock->secondsLeft(), length, 0.1f) << "extra time and its upgrade lengthen the round";
    EXPECT_EQ(GameScores::boostMultiplier, GameScores::ExtraMultiplierBoostBonus);
    EXPECT_EQ(SaveManager::loadValueInt("addTime"), 0) << "the boosts are used up";

    PowerupSpeed::StartPowerUp();
    float fast = 0;
    for (; PowerupSpeed::isEnabled && fast < 20; fast += FrameSeconds)
        run(FrameSeconds);
    EXPECT_NEAR(fast, 5 + 0.5f * SpeedLevel, 0.1f) << "the speed upgrade lengthens the double speed";

    EXPECT_FALSE(StarMode::isEnabled);
    while (clock->secondsLeft() > 10.5f)
        run(0.5f);
    EXPECT_FALSE(StarMode::isEnabled);
    run(1);
    EXPECT_TRUE(StarMode::isEnabled) << "the end blast starts star mode with 10 s left";
}

} // namespace
} // namespace shoptest
