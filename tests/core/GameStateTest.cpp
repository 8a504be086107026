// Game states: the exit event at once, the enter event of the state current 0.5 s later (0.8 s
// from Menu to Shop) just after a flush of the store; Splash entered on the second frame.
#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"

using namespace coretest;

namespace {

// The tests start from a settled menu, so that the events of the start-up chain do not mix with
// those of the change under test.
class GameStates : public CoreTest {
protected:
    /// A controller whose start-up chain has run into the main menu.
    Kelvane& controllerInMenu() {
        // A stored count other than 0 sends the start-up to the menu; with none, the first launch
        // would go straight into a round.
        SaveManager::saveValue("RoundCount", 3);
        Kelvane& controller = makeController();
        probe("probe");
        // Waiting for the entry runs the frames of the whole start-up. The journal is cleared only
        // afterwards.
        EXPECT_GT(timeOf("probe", PEvent::EnterMenu), 0);
        journal().clear();
        return controller;
    }
};

// Leaving the shop also leaves its room-pack tab, inside the shop's exit: not a state change.
std::vector<PEvent> withoutRoomPackExit(std::vector<PEvent> events) {
    std::erase(events, PEvent::ExitRoomPackSelection);
    return events;
}

TEST_F(GameStates, EventsBeforeAnyControllerReachNobodyAndSplashIsEnteredOnTheSecondFrame) {
    Kelvane::dispatchEvent(PEventObject{PEvent::EnterMenu}); // nothing to reach, nothing to fail
    Kelvane& controller = makeController();
    ProbeModule& seen = probe("probe");
    // The store is looked at inside the handler, because the flush has to be complete when the
    // entry is announced; a later look could not tell which came first.
    seen.react = [](ProbeModule&, const PEventObject& e) {
        if (e.m_event == PEvent::EnterSplash) {
            EXPECT_FALSE(engine::Stores::preferences().hasUnflushedChanges()) << "flushed just before";
        }
    };
    EXPECT_EQ(controller.state(), KelvaneState::Splash);
    frames(1);
    EXPECT_TRUE(seenBy("probe") == std::vector<PEvent>{PEvent::ToggleAudioOn})
        << "the first frame only starts the entry (the sound module applies the stored setting)";
    frames(1);
    ASSERT_EQ(seenBy("probe").size(), 3u);
    EXPECT_EQ(seenBy("probe")[1], PEvent::EnterSplash);
    EXPECT_EQ(SaveManager::loadValueInt("boots"), 1);
}

// One row of the table below: the name becomes the test's suffix, and the wait is the time from
// the exit event to the enter event.
struct Change {
    const char* name;
    KelvaneState from, to;
    PEvent exit, enter;
    float wait; // seconds
};

class StateChanges : public GameStates, public ::testing::WithParamInterface<Change> {};

TEST_P(StateChanges, ExitAtOnceAndEnterAfterTheWaitJustAfterAFlush) {
    const Change c = GetParam();
    Kelvane& controller = controllerInMenu();
    // The common start is the menu, so a case that leaves the shop first goes there and waits for
    // its entry. Clearing the journal drops the events of that trip.
    if (c.from == KelvaneState::Shop) {
        controller.changeStateTo(KelvaneState::Shop);
        timeOf("probe", PEvent::EnterShop);
        journal().clear();
    }
    // Leaves an unflushed change in the store. Without one, the check at the entry could pass
    // although nothing had been flushed.
    SaveManager::saveValue("Coins", 10);
    bool flushedBeforeEntry = false;
    // This probe is registered last and so is handed the entry first, before another module's
    // reaction could write to the store again.
    probe("flush").react = [&](ProbeModule&, const PEventObject& e) {
        if (e.m_event == c.enter) flushedBeforeEntry = !engine::Stores::preferences().hasUnflushedChanges();
    };
    const float start = engine::Time::time();
    controller.changeStateTo(c.to);
    EXPECT_EQ(withoutRoomPackExit(seenBy("probe")), (std::vector<PEvent>{c.exit})) << "exit at once";
    EXPECT_EQ(controller.state(), c.to) << "the new state holds during the wait";
    EXPECT_EQ(controller.previousState(), c.from);
    const float at = timeOf("probe", c.enter);
    // The entry falls on a whole frame after the deadline, hence a tolerance counted in frames.
    EXPECT_NEAR(at - start, c.wait, FrameSeconds * 1.5f);
    EXPECT_TRUE(flushedBeforeEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StateChanges,
    ::testing::Values(Change{"MenuToShop", KelvaneState::Menu, KelvaneState::Shop, PEvent::ExitMenu,
                             PEvent::EnterShop, 0.8f},
                      Change{"ShopToMenu", KelvaneState::Shop, KelvaneState::Menu, PEvent::ExitShop,
                             PEvent::EnterMenu, 0.5f},
                      Change{"MenuToGame", KelvaneState::Menu, KelvaneState::Game, PEvent::ExitMenu,
                             PEvent::EnterGame, 0.5f},
                      Change{"MenuToQuitConfirmation", KelvaneState::Menu, KelvaneState::QuitConfirmation,
                             PEvent::ExitMenu, PEvent::EnterQuitConfirmation, 0.5f}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Each change starts a wait of its own, and the second does not cancel the first. The event is
// chosen when a wait ends, not when it starts, so both announce the boost selection and the shop's
// entry is not sent.
TEST_F(GameStates, TwoChangesInOneWaitBothEnterTheLatestState) {
    Kelvane& controller = controllerInMenu();
    controller.changeStateTo(KelvaneState::Shop);
    frames(5);
    controller.changeStateTo(KelvaneState::BoostSelection);
    // The condition is never true, so this simply runs until 1.2 s after the second change. That
    // is longer than either wait, 0.8 s at most.
    timeWhen([] { return false; }, engine::Time::time() + 1.2f);
    EXPECT_EQ(withoutRoomPackExit(seenBy("probe")),
              (std::vector<PEvent>{PEvent::ExitMenu, PEvent::ExitShop, PEvent::EnterBoostSelection,
                                   PEvent::EnterBoostSelection}))
        << "the shop, never entered, is still exited; both entries announce the state current then";
}

// The probe comes after the post-game module in the registry and so sees EnterPostGame first. That
// module then changes to the menu within the same delivery, which sends ExitPostGame at once and
// begins a second wait.
TEST_F(GameStates, PostGamePassesOnToTheMenuInsideItsOwnEntry) {
    Kelvane& controller = controllerInMenu();
    controller.changeStateTo(KelvaneState::Game);
    timeOf("probe", PEvent::EnterGame);
    journal().clear();
    controller.changeStateTo(KelvaneState::PostGame);
    const float start = engine::Time::time();
    timeOf("probe", PEvent::EnterMenu);
    const float menuAt = engine::Time::time();
    std::vector<PEvent> states = seenBy("probe");
    // Entering a later round sets its rooms up and starts the countdown a frame later; leaving
    // it ends the frenzy and resets its build-up.
    std::erase_if(states, [](PEvent e) {
        return e == PEvent::LoadRoomSetup || e == PEvent::StartCountdown || e == PEvent::ExitFrenzy ||
               e == PEvent::SetFrenzyBuildup;
    });
    EXPECT_EQ(states, (std::vector<PEvent>{PEvent::ExitGame, PEvent::EnterPostGame, PEvent::ExitPostGame,
                                           PEvent::EnterMenu}))
        << "the last module is handed the entry first and changes state at once";
    // Two waits of 0.5 s in a row: from the round to the post-game, then from there to the menu.
    EXPECT_NEAR(menuAt - start, 1.0f, FrameSeconds * 2);
}

// The shop's entry is still waiting when the controller is destroyed. If the wait outlived its
// controller, it would end during the 60 frames and announce the shop on the new bus.
TEST_F(GameStates, ThePendingEntryDiesWithTheController) {
    Kelvane& controller = controllerInMenu();
    controller.changeStateTo(KelvaneState::Shop);
    engine::destroy(Kelvane::gameObjectInstance());
    frames(1);
    makeController(); // a new game scene's controller, whose bus the old entry must not reach
    probe("next");
    frames(60);
    // Shows that the new probe does receive events, so that the zero count below means something.
    EXPECT_FALSE(seenBy("next").empty());
    const auto seen = seenBy("next");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), PEvent::EnterShop), 0);
}

} // namespace
