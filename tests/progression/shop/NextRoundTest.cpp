// What the shop and the boost screen sell shows in the next round: the three boosts armed with
// the boost cards, and the levels of the time, speed, freeze and magnet upgrades.
#include "ShopFixture.h"
#include "progression/boosts/BoostButton.h"
#include "progression/boosts/BoostsMenu.h"
#include "round/clock/TimerModule.h"
#include "round/coins/CoinMagnetCoinCast.h"
#include "round/endblast/SuperRandomBlastMegaHyperModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/powerups/PowerupSpeed.h"
#include "round/scoring/GameScores.h"
#include "round/starmode/StarMode.h"

namespace shoptest {
namespace {

// Looks in the world that is current, so a game must already be running. A boost without a card
// throws, which fails the test at once instead of returning a reference to nothing.
BoostButton& boostCard(BoostType _type) {
    for (BoostButton* button : engine::World::current().findAll<BoostButton>())
        if (button->boostType() == _type) return *button;
    throw std::runtime_error("no card for the boost");
}

TEST_F(ShopTest, ArmedBoostsAndUpgradeLevelsTakeEffectInTheNextRound) {
    constexpr int TimeLevel = 2;
    constexpr int SpeedLevel = 4;
    constexpr int FreezeLevel = 1;
    constexpr int MagnetLevel = 3;
    // Must be filled before startGame, which writes the presets to the store before it runs the
    // first frames.
    presets = {{"PowTime", TimeLevel},
               {"PowSpeed", SpeedLevel},
               {"PowFreeze", FreezeLevel},
               {"PowMagnet", MagnetLevel}};
    startGame(3, 1000);
    Kelvane::instance()->changeStateTo(KelvaneState::BoostSelection);
    run(0.6f);
    for (BoostType type : {BoostType::EndBlast, BoostType::ExtraTime, BoostType::ExtraMultiplier})
        boostCard(type).OnButtonPressed();
    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    // Stops at the frame that delivers StartGame, so the clock read below has hardly run. The
    // limit of 600 frames, 10 s of game time, turns a round that never starts into a failed
    // assertion.
    for (int frame = 0; frame < 600 && !heardEvent(PEvent::StartGame); ++frame)
        run(FrameSeconds);
    ASSERT_TRUE(heardEvent(PEvent::StartGame));

    const auto* clock = Kelvane::instance()->findModule<TimerModule>();
    // With TimeLevel 2 this gives 60 + 5 + 6 = 71 s.
    const float length = 60 + 5 + 3 * TimeLevel;
    EXPECT_NEAR(clock->secondsLeft(), length, 0.1f) << "extra time and its upgrade lengthen the round";
    EXPECT_EQ(GameScores::boostMultiplier, GameScores::ExtraMultiplierBoostBonus);
    EXPECT_EQ(SaveManager::loadValueInt("addTime"), 0) << "the boosts are used up";

    // Plain function pointers let one loop start and poll both power-ups. The speed flag is a
    // value and not a function, so a lambda without captures wraps it.
    struct Lasting {
        const char* name;
        void (*start)();
        bool (*running)();
        float seconds;
    };
    // Expected lengths: speed 5 + 0.5 * 4 = 7 s, freeze 3 + 0.5 * 1 = 3.5 s.
    for (const Lasting& p : {Lasting{"speed", &PowerupSpeed::StartPowerUp,
                                     [] { return PowerupSpeed::isEnabled; }, 5 + 0.5f * SpeedLevel},
                             Lasting{"freeze", &PowerupFreeze::StartPowerUp, &PowerupFreeze::isTimeFreezed,
                                     3 + 0.5f * FreezeLevel}}) {
        p.start();
        float lasted = 0;
        // Counts game time frame by frame; the 20 s cap ends the loop for a power-up that stays
        // on.
        for (; p.running() && lasted < 20; lasted += FrameSeconds)
            run(FrameSeconds);
        EXPECT_NEAR(lasted, p.seconds, 0.1f) << "the " << p.name << " upgrade lengthens its power-up";
    }
    // The size is asserted before magnets[0] is read. Level 3 should give a radius of 5 + 5.07 =
    // 10.07.
    const auto magnets = engine::World::current().findAll<CoinMagnetCoinCast>();
    ASSERT_EQ(magnets.size(), 1u);
    EXPECT_NEAR(magnets[0]->radius, 5 + 1.69f * MagnetLevel, 0.01f) << "the magnet upgrade widens its reach";

    EXPECT_FALSE(StarMode::isEnabled);
    // Half-second steps end between 10 and 10.5 s left, just before the threshold; the one second
    // run afterwards carries the clock across it.
    while (clock->secondsLeft() > 10.5f)
        run(0.5f);
    EXPECT_FALSE(StarMode::isEnabled);
    run(1);
    EXPECT_TRUE(StarMode::isEnabled) << "the end blast starts star mode with 10 s left";
}

} // namespace
} // namespace shoptest
