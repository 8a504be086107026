// Floating texts: the queue's priority rule, the pace of queued texts, and the gates that thin
// out the score texts of a blast.
#include "RoundFixture.h"
#include "ui/effecttexts/EffectTextModule.h"

using namespace roundtest;

namespace {

class EffectTexts : public RoundTest {
protected:
    // Only the message and the priority vary between the tests' texts, so a difference in the
    // queue comes from one of those two.
    static EffectTextPEventObject text(const char* message, int priority) {
        return {PEvent::EffectText, message,        FontColor::Gold,          1,
                FAlign::CENTER,     FAlign::CENTER, EffectTextStyle::Default, priority};
    }
    EffectTextModule& texts() { return *module<EffectTextModule>(); }
    // Joins the waiting messages from front to back. With one-letter messages, "AC" means that A
    // waits ahead of C.
    std::string queued() {
        std::string names;
        for (const auto& t : texts().queue())
            names += t.message;
        return names;
    }
};

TEST_F(EffectTexts, AHigherPriorityThrowsAwayWhatItOutranks) {
    struct Case {
        std::vector<std::pair<const char*, int>> waiting;
        int newPriority;
        const char* after;
    };
    // At priority 3 a new text also throws out waiting texts of the same priority, so A3 and B3
    // give way to C, while A100 stays in front of it. A lower newcomer removes nothing: A2
    // followed by C1 leaves AC. Equal priority does not clear the queue at every level, since the
    // next test keeps four texts of priority 1.
    const std::vector<Case> cases{
        {{{"A", 3}, {"B", 3}}, 3, "C"}, {{{"A", 100}, {"B", 3}}, 3, "AC"},
        {{{"A", 1}, {"B", 1}}, 3, "C"}, {{{"A", 100}, {"B", 1}}, 3, "AC"},
        {{{"A", 2}}, 1, "AC"},          {{{"A", 1}, {"B", 3}, {"D", 2}}, 100, "C"},
    };
    for (const Case& c : cases) {
        // Empties the queue left by the previous case. No frame runs within a case, so nothing
        // leaves the queue by being shown.
        send(PEvent::CancelEffectTexts);
        for (const auto& [name, priority] : c.waiting)
            texts().enqueue(text(name, priority));
        texts().enqueue(text("C", c.newPriority));
        EXPECT_EQ(queued(), c.after);
    }
}

TEST_F(EffectTexts, QueuedTextsComeOutOneAtATimeAndTheRoundsEndDropsTheRest) {
    for (const char* name : {"A", "B", "C", "D"})
        Kelvane::dispatchEvent(text(name, 1));
    frames(1);
    EXPECT_EQ(queued(), "BCD") << "the first comes out at once";
    // After 0.3 s B still waits and after 0.4 s it is out, so the pause between two queued texts
    // lies between those times.
    run(0.3f);
    EXPECT_EQ(queued(), "BCD");
    run(0.1f);
    EXPECT_EQ(queued(), "CD");
    send(PEvent::GameOver);
    EXPECT_EQ(queued(), "");
}

TEST_F(EffectTexts, ScoreTextsOfOneFrameAreCappedAndCloseOnesDropped) {
    auto& module = texts();
    frames(1);
    int passed = 0;
    // The places are 3 units apart, at x = 3, 6 and so on to 18, so the distance gate stays out of
    // it and the sixth text fails on the frame's cap alone.
    for (int i = 1; i <= 6; ++i)
        passed += module.tweenTextWorldPos({3.0f * i, 0, 0}, "50", FontColor::Silver, 0.4f, FAlign::CENTER,
                                           FAlign::TOP);
    EXPECT_EQ(passed, 5) << "the frame's first and four more";

    // A new frame starts a new count, without which the text at -3 would still be over the cap.
    frames(1);
    EXPECT_TRUE(
        module.tweenTextWorldPos({-3, 0, 0}, "50", FontColor::Silver, 0.4f, FAlign::CENTER, FAlign::TOP));
    EXPECT_FALSE(
        module.tweenTextWorldPos({-3.5f, 0, 0}, "50", FontColor::Silver, 0.4f, FAlign::CENTER, FAlign::TOP))
        << "within one unit of the last";
    // The dropped one still took one of this frame's places: three more pass, not four.
    passed = 0;
    for (int i = 2; i <= 5; ++i)
        passed += module.tweenTextWorldPos({-3.0f * i, 0, 0}, "50", FontColor::Silver, 0.4f, FAlign::CENTER,
                                           FAlign::TOP);
    EXPECT_EQ(passed, 3);
}

} // namespace
