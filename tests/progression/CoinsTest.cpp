// The coin balance: round coins counted on screen and banked only when the clock ends the round,
// coins from outside the round, spends that never go below zero, and the balance check.
#include "RoundFixture.h"
#include "engine/widgets/UILabel.h"
#include "progression/coins/CoinModule.h"
#include "ui/coinview/CoinView.h"

#include <limits>

using namespace roundtest;

namespace {

// The tests drive the coin code through dispatched events and read the outcome from SaveManager,
// so they check what is stored as well as what the labels show.
class Coins : public RoundTest {
protected:
    /// Into the game state, past the countdown's coin counter.
    void startRound() {
        // The half second lets the change to the game state finish before the countdown is sent,
        // and the 1.1 seconds after it let the counter appear. Coins received earlier than that do
        // not count for the round.
        Kelvane::instance()->changeStateTo(KelvaneState::Game);
        run(0.5f);
        send(PEvent::StartCountdown);
        run(1.1f);
    }
    // The inRound flag picks the path: true holds the coins for the round until GameOver, false
    // adds them to the stored balance at once.
    static void receive(int coins, bool inRound) {
        Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, coins, inRound});
    }
    static int stored(const char* key) { return SaveManager::loadValueInt(key); }
    std::vector<int> fanfares() const { return levels; }
    void listen() {
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            // The payload is tested before the event, so an event carrying another type gives null
            // here and is skipped.
            if (const auto* level = e.payload<IntPEventObject>();
                level && e.m_event == PEvent::FanfareParameter)
                levels.push_back(level->m_int);
        };
    }
    std::vector<int> levels;
};

// The numbers traced: 40 + 500 is 540 while the round is on, then GameOver adds 100 + 25 and makes
// 665. TotalCoins starts from nothing, so it ends at 125 and leaves out the 500.
TEST_F(Coins, RoundCoinsReachTheBalanceAtGameOverAndCountAsTheRoundsCoins) {
    listen();
    SaveManager::saveValue("Coins", 40);
    startRound();
    ASSERT_TRUE(showing("$0"));
    receive(100, true);
    receive(25, true);
    receive(500, false); // a daily word finished in the round: banked at once, not the round's
    EXPECT_EQ(stored("Coins"), 540) << "round coins wait for the end";
    run(1.5f);
    EXPECT_TRUE(showing("$125")) << "the counter rolls up to the round's coins";
    send(PEvent::GameOver);
    EXPECT_EQ(stored("Coins"), 665);
    EXPECT_EQ(stored("TotalCoins"), 125);
    run(2);
    EXPECT_EQ(stored("LastCoins"), 125);
    EXPECT_EQ(seen({PEvent::NewCoins}).size(), 1u);
    EXPECT_EQ(fanfares(), (std::vector<int>{3})) << "125 coins ask for the coin fanfare";
}

// One coin below the 125 that earns a fanfare in the test above, so the two together pin the
// threshold. The LastCoins check matters: without it, a round that was never settled would pass
// too.
TEST_F(Coins, ARoundThatBanks124CoinsAsksForNoFanfare) {
    listen();
    startRound();
    receive(124, true);
    run(1.5f);
    send(PEvent::GameOver);
    run(2);
    ASSERT_EQ(stored("LastCoins"), 124) << "the round was settled";
    EXPECT_TRUE(fanfares().empty());
}

// No GameOver is sent here, so the 124 held coins are dropped with the round and the balance stays
// at 40.
TEST_F(Coins, ARoundLeftFromThePauseViewBanksNothing) {
    listen();
    SaveManager::saveValue("Coins", 40);
    startRound();
    receive(124, true);
    send(PEvent::Pause);
    Kelvane::instance()->changeStateTo(KelvaneState::Menu);
    run(1);
    EXPECT_EQ(stored("Coins"), 40);
    EXPECT_EQ(stored("TotalCoins"), 0);
    EXPECT_EQ(stored("LastCoins"), 0);
    EXPECT_TRUE(seen({PEvent::NewCoins}).empty());
    EXPECT_TRUE(fanfares().empty());
}

TEST_F(Coins, AFullPurseTakesMoreCoinsWithoutWrappingRound) {
    // A stored balance can be anything; a round on top of the largest one stays there and
    // counts what it could bank, not a sum that wrapped round.
    SaveManager::saveValue("Coins", std::numeric_limits<int>::max());
    // With the balance at the largest int, neither the 100 banked at once nor the round's 25 finds
    // room. LastCoins is therefore 0, the amount really added, and not 25.
    startRound();
    receive(100, false);
    receive(25, true);
    run(1.5f);
    send(PEvent::GameOver);
    run(2);
    EXPECT_EQ(stored("Coins"), std::numeric_limits<int>::max());
    EXPECT_EQ(stored("LastCoins"), 0);
}

TEST_F(Coins, ACoinBeforeTheCounterIsShownIsLost) {
    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    run(0.5f);
    send(PEvent::StartCountdown);
    // Sent straight after StartCountdown, with no time run in between. The round ends up with 3
    // coins, not 13.
    receive(10, true);
    run(1.1f);
    receive(3, true);
    EXPECT_EQ(module<CoinModule>()->roundCoins(), 3);
}

TEST_F(Coins, SpendsStopAtZeroWhileReceiptsAreTakenAsSent) {
    struct Case {
        int balance;
        PEvent event;
        int amount;
        int after;
    };
    // Buying for 300 with 200 in the purse would give -100 and is stored as 0, but a receipt of
    // -50 on 30 is stored as -20. The limit belongs to the spending events, not to the balance
    // itself.
    for (const Case c : {Case{200, PEvent::BoughtItem, 300, 0}, Case{500, PEvent::BoughtItem, 300, 200},
                         Case{100, PEvent::SpentCoins, 100, 0}, Case{30, PEvent::CoinsReceived, -50, -20}}) {
        SaveManager::saveValue("Coins", c.balance);
        // The payload type has to suit the event: receipts travel as CoinPEventObject, spends as
        // IntPEventObject.
        if (c.event == PEvent::CoinsReceived) {
            receive(c.amount, false);
        } else {
            Kelvane::dispatchEvent(IntPEventObject{c.event, c.amount});
        }
        EXPECT_EQ(stored("Coins"), c.after) << c.balance << " - " << c.amount;
    }
    SaveManager::saveValue("Coins", 100);
    // A balance equal to the price is enough; one coin more is not covered.
    EXPECT_TRUE(CoinModule::checkBalance(100));
    EXPECT_FALSE(CoinModule::checkBalance(101));
}

TEST_F(Coins, TheCounterShowsTheStoredBalanceAfterEveryChange) {
    engine::Object* o = engine::Object::create("CoinCounter");
    auto* view = o->addComponent<CoinView>();
    view->coinLabel = o->addComponent<engine::UILabel>();
    CoinView::setInstance(view);
    SaveManager::saveValue("Coins", 1000);

    send(PEvent::EnterShop);
    EXPECT_TRUE(o->activeSelf()) << "the shop shows the balance";
    EXPECT_EQ(view->coinLabel->text(), "1000");
    struct Case {
        const char* what;
        PEvent event;
        int amount;
        const char* shown;
    };
    // The balance runs on from case to case, so their order matters: 1000 - 300 = 700, - 100 =
    // 600, + 250 = 850, - 50 = 800.
    for (const Case c : {Case{"a purchase", PEvent::BoughtItem, 300, "700"},
                         Case{"a mission skip", PEvent::CoinsReceived, -100, "600"},
                         Case{"a reward", PEvent::CoinsReceived, 250, "850"},
                         Case{"a pending weapon", PEvent::ActivateWeapon, 50, "800"}}) {
        if (c.event == PEvent::CoinsReceived) {
            receive(c.amount, false);
        } else {
            Kelvane::dispatchEvent(IntPEventObject{c.event, c.amount});
        }
        EXPECT_EQ(view->coinLabel->text(), c.shown) << c.what;
    }
    for (PEvent leave : {PEvent::EnterMenu, PEvent::EnterTutorial, PEvent::EnterGame}) {
        // The shop is entered again before each way out, or the view would still be hidden from
        // the last pass and the check would prove nothing.
        send(PEvent::EnterShop);
        send(leave);
        EXPECT_FALSE(o->activeSelf()) << static_cast<int>(leave) << " hides the balance";
    }
    destroy(o);
    frames(1);
}

} // namespace
