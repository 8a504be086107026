// The fanfare after a round: the highest level reported wins, it fires half a second after the
// score has rolled up with its level's effect, and leaving the menu cancels and resets it.
#include "RoundFixture.h"
#include "progression/fanfare/FanfareModule.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/results/ResultDoubleLabel.h"

using namespace roundtest;

namespace {

// Steps the fanfare module through the end of a round and records the level of each Fanfare event
// it sends. PrepareFanfare opens the sequence, FanfareParameter events report levels,
// StopUpdatingScores starts the half-second wait, and ExitMenu ends it. Time moves only where a
// case calls run(), so the delays are checked from both sides.
class Fanfares : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Bare templates are enough, since only the name of the created effect is compared.
        write("T3D/PostIt.yaml", "components: []\n");
        write("T3D/CoinRain.yaml", "components: []\n");
        T3D::setResources("T3D");
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* level = e.payload<IntPEventObject>(); level && e.m_event == PEvent::Fanfare)
                fired.push_back(level->m_int);
        };
    }
    static void report(int level) {
        Kelvane::dispatchEvent(IntPEventObject{PEvent::FanfareParameter, level});
    }
    FanfareModule* fanfare() { return module<FanfareModule>(); }
    std::vector<int> fired;
};

TEST_F(Fanfares, TheHighestReportedLevelWinsAndPicksItsEffect) {
    struct Case {
        std::vector<int> reports;
        int level;
        const char* effect; // nullptr: none
    };
    // The first two cases swap the order of the reports, so neither the first nor the last report
    // can win by position. With no report the fanfare still fires, at level 0 and without an
    // effect.
    const Case cases[] = {
        {{5, 3}, 5, "PostIt"}, {{3, 5}, 5, "PostIt"}, {{3}, 3, "CoinRain"}, {{}, 0, nullptr}};
    for (const Case& c : cases) {
        fired.clear();
        send(PEvent::PrepareFanfare);
        EXPECT_EQ(ResultDoubleLabel::displayMode, ResultLabelOption::CoinsThenScoreSlamBothRollScore);
        for (int level : c.reports)
            report(level);
        send(PEvent::StopUpdatingScores);
        // 0.4 s falls short of the half second and a further 0.2 s passes it, which pins the delay
        // between 0.4 and 0.6 s.
        run(0.4f);
        EXPECT_TRUE(fired.empty()) << "half a second after the roll";
        run(0.2f);
        ASSERT_EQ(fired, (std::vector<int>{c.level}));
        if (c.effect) {
            ASSERT_NE(fanfare()->effect(), nullptr) << c.effect;
            EXPECT_EQ(fanfare()->effect()->name(), c.effect);
        } else {
            EXPECT_EQ(fanfare()->effect(), nullptr);
        }
        send(PEvent::ExitMenu);
        // The level is reset during the event itself, while the effect is checked after some
        // frames have run.
        EXPECT_EQ(fanfare()->level(), 0);
        run(0.1f);
        EXPECT_EQ(fanfare()->effect(), nullptr) << "the effect goes with the menu";
    }
}

TEST_F(Fanfares, LeavingTheMenuBeforeTheFanfareCancelsIt) {
    send(PEvent::PrepareFanfare);
    report(5);
    send(PEvent::StopUpdatingScores);
    run(0.3f);
    send(PEvent::ExitMenu);
    // Runs well past the 0.2 s that were left of the wait, so a fanfare merely delayed would show
    // up.
    run(1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Fanfares, TheMenuAfterARoundStartsTheCountASecondLater) {
    send(PEvent::PrepareFanfare);
    send(PEvent::EnterMenu);
    const float start = engine::Time::time();
    EXPECT_NEAR(timeOf("probe", PEvent::StartUpdatingCoins, start + 2) - start, 1, 0.05f);
    // Empties the record of events, so the check below sees only what the second menu sends. That
    // menu has no PrepareFanfare before it, and 1.5 s is longer than the one-second delay.
    coretest::journal().clear();
    send(PEvent::EnterMenu); // the next menu without a round: nothing
    run(1.5f);
    EXPECT_TRUE(seen({PEvent::StartUpdatingCoins, PEvent::StartUpdatingScores}).empty());
}

} // namespace
