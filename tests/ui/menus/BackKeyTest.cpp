/*
 * Presses the back key against a stack of callbacks and against the quit question that listens to
 * it. A press runs the broadcast event first and then the top entry of the stack, which stays
 * until its owner removes it. The quit tests build on the same fixture, count quits instead of
 * ending the program, and answer the alerts by button index. The key ignores presses for about
 * half a second after one that counted, so tests wait 0.6 s before a press that must be heard.
 */
#include "MenuFixture.h"
#include "ui/back/QuitConfirmation.h"

#include <string>
#include <vector>

namespace menutest {
namespace {

// The log of what ran, in order. It lives outside the fixture because the plain functions and the
// lambdas without captures write to it, so SetUp must clear it for each test.
std::vector<std::string> heard;
void broadcastHeard() {
    heard.push_back("broadcast");
}
// Adds an entry while the press is still being handled, to tell whether the top of the stack is
// read before or after the broadcast.
void pushDuringBroadcast() {
    heard.push_back("broadcast");
    BackStack::addCallback([] { heard.push_back("pushed"); });
}

class BackKeyTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        heard.clear();
        makeBackStack();
        step();
    }
};

TEST_F(BackKeyTest, OnePressRunsTheBroadcastThenTheTopEntryWhichStays) {
    BackStack::onPressEvent.add(&broadcastHeard);
    BackStack::addCallback([] { heard.push_back("lower"); });
    BackStack::addCallback([] { heard.push_back("top"); });
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"broadcast", "top"}));
    EXPECT_EQ(BackStack::callbackCount(), 2u) << "the owner removes its entry, not the key";

    // Removes the top entry, so the next press reaches the one below. The wait lets the cooldown
    // run out, or that press would be ignored.
    BackStack::cancelCurrentCallback();
    stepSeconds(0.6f);
    heard.clear();
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"broadcast", "lower"}));
}

TEST_F(BackKeyTest, AnEntryPushedDuringTheBroadcastHandlesThatSamePress) {
    BackStack::onPressEvent.add(&pushDuringBroadcast);
    // The stack is empty when the key goes down. Had its top been read before the broadcast,
    // "pushed" would be missing from the log.
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"broadcast", "pushed"}));
}

TEST_F(BackKeyTest, PressesWithinTheCooldownAreIgnored) {
    BackStack::onPressEvent.add(&broadcastHeard);
    pressBack();
    stepSeconds(0.3f);
    pressBack();
    EXPECT_EQ(heard.size(), 1u) << "0.3 s after a press";
    // This makes 0.55 s since the first press but 0.25 s since the ignored one. The press counts,
    // so an ignored press does not start the cooldown again.
    stepSeconds(0.25f);
    pressBack();
    EXPECT_EQ(heard.size(), 2u) << "0.5 s and more after it";
}

TEST_F(BackKeyTest, WithoutAStackEntriesAreIgnoredAndPoppingNothingIsSafe) {
    BackStack::cancelCurrentCallback();
    EXPECT_EQ(BackStack::callbackCount(), 0u);
    EXPECT_EQ(BackStack::addCallback(nullptr), 0u) << "a missing callback is not pushed";
    // Removes the object that makeBackStack put in the world. Without it, adding an entry returns
    // 0 and leaves the count at 0.
    engine::destroy(engine::World::current().find("BackKey"));
    step();
    EXPECT_EQ(BackStack::addCallback([] {}), 0u);
    EXPECT_EQ(BackStack::callbackCount(), 0u);
    BackStack::activateForcedCooldown(); // nothing to cool down
}

// ---- the quit question -------------------------------------------------------------------------

class QuitTest : public BackKeyTest {
protected:
    void SetUp() override {
        BackKeyTest::SetUp();
        quits = 0;
        QuitConfirmation::quitApplication = [this] { ++quits; };
        QuitConfirmation::enableQuittingWithBackButton();
    }
    void TearDown() override {
        QuitConfirmation::disableQuittingWithBackButton();
        QuitConfirmation::quitApplication = nullptr;
        BackKeyTest::TearDown();
    }
    int quits = 0;
};

TEST_F(QuitTest, TheBackKeyAsksOnceAndQuitEndsTheGame) {
    pressBack();
    const engine::AlertRequest* shown = alerts->showing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title, "Quit the game");
    EXPECT_EQ(shown->message, "Are you sure?");
    EXPECT_EQ(shown->firstLabel, "Quit");
    EXPECT_EQ(shown->secondLabel, "Cancel");

    stepSeconds(0.6f);
    // Pressed while the alert is still open. Had this queued another, it would be on show once the
    // first is answered.
    pressBack();
    ASSERT_TRUE(alerts->choose(0));
    EXPECT_FALSE(alerts->showing()) << "the second press opened no second alert";
    EXPECT_EQ(quits, 1);
}

TEST_F(QuitTest, CancelOrDismissKeepsPlayingAndTheKeyRestsForItsCooldown) {
    for (const bool dismiss : {false, true}) {
        SCOPED_TRACE(dismiss ? "dismissed" : "Cancel");
        // Lets the cooldown from the previous pass run out, so that this press opens the question.
        stepSeconds(0.6f);
        pressBack();
        ASSERT_TRUE(dismiss ? alerts->dismiss() : alerts->choose(1));
        EXPECT_EQ(quits, 0);
        stepSeconds(0.3f);
        pressBack();
        EXPECT_FALSE(alerts->showing()) << "within the cooldown";
        // Together with the 0.3 s above this makes 0.6 s since the answer, past the cooldown, and
        // the ignored press in between has not prolonged it.
        stepSeconds(0.3f);
        pressBack();
        ASSERT_TRUE(alerts->showing()) << "after it the question comes again";
        ASSERT_TRUE(alerts->choose(1));
    }
}

TEST_F(QuitTest, DisabledItStaysSilentAndEnablingAgainSubscribesOnce) {
    QuitConfirmation::disableQuittingWithBackButton();
    pressBack();
    EXPECT_FALSE(alerts->showing());
    QuitConfirmation::enableQuittingWithBackButton();
    QuitConfirmation::enableQuittingWithBackButton();
    EXPECT_EQ(BackStack::onPressEvent.size(), 1u);
    // The press made while quitting was off may still hold the cooldown, so it has to pass before
    // the key is tried again.
    stepSeconds(0.6f);
    pressBack();
    EXPECT_TRUE(alerts->choose(1));
    EXPECT_FALSE(alerts->showing()) << "one alert, not two";
}

} // namespace
} // namespace menutest
