/*
 * Measures how long star mode lasts and what starts, stretches or ends it. The tests start it
 * through its static call or through timer events sent to the controller, and read the result from
 * the recorder's size events. Lengths are taken from the first start, so a restart or a freeze
 * shows up as a later end.
 */
#include "round/starmode/StarMode.h"

#include "../PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "round/endblast/SuperRandomBlastMegaHyperModule.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerupFreeze.h"

namespace pickuptest {
namespace {

class StarModes : public PickupTest {
protected:
    // Steps until the first end event is heard, for at most 30 s, and gives its distance from
    // start. An end already on the record would satisfy the wait at once.
    float untilEnd(float start) {
        timeWhen([&] { return count(PEvent::DoubleSizeEnded) > 0; }, start + 30);
        return lastTime(PEvent::DoubleSizeEnded) - start;
    }
};

TEST_F(StarModes, ASecondStarGivesTenSecondsMoreWithoutGrowingTwice) {
    const float start = engine::Time::time();
    StarMode::StartPowerUp();
    seconds(4);
    StarMode::StartPowerUp();
    // The ten seconds count anew from the second start: 4 + 10 = 14. Adding them to the six still
    // left would give 20.
    EXPECT_NEAR(untilEnd(start), 14, 0.05f);
    EXPECT_EQ(count(PEvent::DoubleSizeStarted), 1u);
    EXPECT_EQ(count(PEvent::DoubleSizeEnded), 1u);
    EXPECT_EQ(heard(PEvent::EffectText).size(), 2u) << "each start says STAR MODE";
}

TEST_F(StarModes, AFreezeStretchesStarModeByItsLength) {
    const float start = engine::Time::time();
    StarMode::StartPowerUp();
    seconds(2);
    PowerupFreeze::StartPowerUp();
    // Two seconds run, three are frozen and the remaining eight follow: 2 + 3 + 8 = 13.
    EXPECT_NEAR(untilEnd(start), 13, 0.05f);
}

TEST_F(StarModes, GameOverEndsARunningStarModeOnly) {
    GameModule::gameEnded.raise();
    EXPECT_EQ(count(PEvent::DoubleSizeEnded), 0u);
    StarMode::StartPowerUp();
    GameModule::exitGame.raise();
    EXPECT_EQ(count(PEvent::DoubleSizeEnded), 1u);
    EXPECT_FALSE(StarMode::isEnabled);
}

TEST_F(StarModes, TheArmedEndBlastStartsStarModeAtTenSecondsLeft) {
    auto* blast = Kelvane::instance()->object().getComponent<SuperRandomBlastMegaHyperModule>();
    ASSERT_NE(blast, nullptr);
    for (int armed : {0, 1}) {
        recorder->heard.clear();
        SaveManager::saveValue("endBlast", armed);
        Kelvane::dispatchEvent(PEventObject{PEvent::EnterGame});
        for (int s : {11, 10, 9})
            Kelvane::dispatchEvent(IntPEventObject{PEvent::TimerTick, s});
        // Three ticks are sent but an armed blast may start star mode just once; unarmed, none of
        // them does.
        EXPECT_EQ(count(PEvent::DoubleSizeStarted), static_cast<size_t>(armed));
        EXPECT_EQ(StarMode::isEnabled, armed == 1);
    }
}

} // namespace
} // namespace pickuptest
