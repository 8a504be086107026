/*
 * Checks how long a frenzy lasts, what restarts or ends it, how its build-up is reported and how
 * hard its collider hits. Frenzies are started by the static disco entry or by a full build-up,
 * and the recorder's enter and exit events, with their game times, give order and length.
 * OnPrepareScene comes first where a test needs a maximum, since the build-up has none before it.
 */
#include "round/frenzy/Frenzy.h"

#include "../PickupFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "round/frenzy/FrenzyWeaponCollideAttack.h"
#include "round/game/GameModule.h"
#include "round/powerups/PowerupFreeze.h"
#include "round/starmode/StarMode.h"
#include "world/health/AbstractHealth.h"

#include <cmath>

namespace pickuptest {
namespace {

class Frenzies : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // Borrowed from the in-game module, so the fixture must not destroy it. A failed check
        // below keeps the test body from running on a null pointer.
        frenzy = Frenzy::m_instance;
        ASSERT_NE(frenzy, nullptr) << "the in-game module adds it at load";
    }
    /// Seconds from a disco pickup now until ExitFrenzy, `during` running first.
    float frenzyLength(const std::function<void()>& during = {}) {
        // An exit event left from before would end the wait at once.
        recorder->heard.clear();
        const float start = engine::Time::time();
        Frenzy::ForceFrenzyEnter();
        // Runs inside the measured span, so time it takes counts towards the length.
        if (during) during();
        const float end = timeWhen([&] { return count(PEvent::ExitFrenzy) > 0; }, start + 20);
        return end - start;
    }
    Frenzy* frenzy = nullptr;
};

TEST_F(Frenzies, ADiscoPickupLastsEightSecondsAndHalfASecondMorePerLevel) {
    frenzy->OnPrepareScene();
    EXPECT_NEAR(frenzyLength(), 8, 0.05f);
    SaveManager::saveValue("PowDisco", 4);
    // Level 4 adds 4 × 0.5 = 2 s to the basic 8.
    EXPECT_NEAR(frenzyLength(), 10, 0.05f);
    SaveManager::saveValue("PowDisco", 0);
    // The 2 s of waiting belong to the basic 8 s; the freeze started then adds its own 3, making
    // 11.
    EXPECT_NEAR(frenzyLength([&] {
                    seconds(2);
                    PowerupFreeze::StartPowerUp(); // 3 s
                }),
                11, 0.05f);
}

TEST_F(Frenzies, ASecondDiscoEndsTheFrenzyAndStartsAFullOne) {
    frenzy->OnPrepareScene();
    Frenzy::ForceFrenzyEnter();
    seconds(2);
    const float second = engine::Time::time();
    recorder->heard.clear();
    // No frame runs before the checks, so both the exit and the new entry must happen within this
    // call.
    Frenzy::ForceFrenzyEnter();
    ASSERT_GE(recorder->heard.size(), 2u);
    std::vector<PEvent> order;
    for (const Heard& h : recorder->heard)
        if (h.event == PEvent::EnterFrenzy || h.event == PEvent::ExitFrenzy) order.push_back(h.event);
    EXPECT_EQ(order, (std::vector<PEvent>{PEvent::ExitFrenzy, PEvent::EnterFrenzy}));
    // The restart has already logged one exit, so the real end is the second. A frenzy that merely
    // ran on would end 6 s after the second pickup, not 8.
    timeWhen([&] { return count(PEvent::ExitFrenzy) > 1; }, second + 20);
    EXPECT_NEAR(lastTime(PEvent::ExitFrenzy) - second, 8, 0.05f);
}

TEST_F(Frenzies, EveryGameOverAndExitEndsTheFrenzyAndResetsTheBuildUp) {
    for (engine::Signal<>* ending : {&GameModule::gameEnded, &GameModule::exitGame}) {
        frenzy->OnPrepareScene();
        // A build-up above zero, so that the reset to 0 can be seen.
        frenzy->AddFrenzyBuildUp(500);
        recorder->heard.clear();
        ending->raise();
        EXPECT_EQ(count(PEvent::ExitFrenzy), 1u) << "also without a frenzy";
        EXPECT_EQ(frenzy->currentValue(), 0);
        Frenzy::ForceFrenzyEnter();
        ending->raise();
        EXPECT_FALSE(Frenzy::isInFrenzy());
        EXPECT_EQ(frenzy->maxValue(), 2000 * Frenzy::frenzyNumber);
    }
}

TEST_F(Frenzies, TheBuildUpIsAFractionOfTheMaximumAndNothingWhileThereIsNoMaximum) {
    // With a maximum of 0 the fraction would be 0 / 0, so the reported value has to be a plain 0.
    frenzy->ResetBuildUp(); // before any new room: the maximum is 0
    ASSERT_EQ(count(PEvent::SetFrenzyBuildup), 1u);
    EXPECT_EQ(heard(PEvent::SetFrenzyBuildup)[0].value, 0);
    frenzy->OnPrepareScene();
    frenzy->AddFrenzyBuildUp(500);
    // 500 of a maximum of 2000 is a quarter.
    EXPECT_FLOAT_EQ(static_cast<float>(*heard(PEvent::SetFrenzyBuildup).back().value), 0.25f);
    // 500 + 5000 passes the maximum: the value stops at 2000 and the frenzy starts by itself.
    frenzy->AddFrenzyBuildUp(5000);
    EXPECT_TRUE(Frenzy::isInFrenzy());
    EXPECT_EQ(frenzy->currentValue(), 2000);
}

TEST_F(Frenzies, TheFrenzyColliderHitsThreeTimesAsHardInStarMode) {
    engine::Object& desk = *engine::Object::create("Desk");
    desk.addComponent<engine::Rigidbody>();
    auto* box = desk.addComponent<engine::BoxCollider>();
    auto* health = desk.addComponent<AbstractHealth>();
    health->setHealth(2000);
    auto* spin = engine::Object::create("FrenzyCollider")->addComponent<FrenzyWeaponCollideAttack>();
    // Called directly, so no physics step is needed. The plain hit takes 200 from 2000, the one in
    // star mode 600 from 1800.
    spin->onTriggerEnter(*box);
    EXPECT_EQ(health->currentHealth, 1800);
    StarMode::StartPowerUp();
    spin->onTriggerEnter(*box);
    EXPECT_EQ(health->currentHealth, 1200);
}

} // namespace
} // namespace pickuptest
