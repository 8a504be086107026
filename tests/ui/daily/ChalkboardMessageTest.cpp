// The daily word's chalkboard in the round: what each collected letter writes, the word set up
// as a round starts, and the word-complete sequence that ends with the reward about 5.7 s on.
#include "ui/daily/ChalkboardMessage.h"

#include "CoreFixture.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "progression/daily/DailyChallengeModule.h"

using namespace engine;

namespace {

class DailyBanner : public coretest::CoreTest {
protected:
    // The labels are linked before the first frame, and that frame lets the message start before a
    // test raises events for it.
    void SetUp() override {
        CoreTest::SetUp();
        Object* board = Object::create("DailyBanner");
        Object* all = Object::create("All", board);
        message = board->addComponent<ChalkboardMessage>();
        message->bgSprite = Object::create("Back", board)->addComponent<UISprite>();
        message->all = all->addComponent<UILabel>();
        message->collected = Object::create("Collected", all)->addComponent<UILabel>();
        message->tweenLetters = Object::create("New", all)->addComponent<UILabel>();
        message->reward = Object::create("Reward", board)->addComponent<UILabel>();
        frames(1);
        board_ = board;
    }
    std::string text(const Ref<UILabel>& label) const { return label->text(); }
    ChalkboardMessage* message = nullptr;
    Object* board_ = nullptr;
};

TEST_F(DailyBanner, EachLetterWritesTheLettersBeforeItAndFadesTheNewOneIn) {
    struct Case {
        const char* part;
        const char* before;
        const char* withNew;
    };
    // The event carries all letters collected so far, the new one last. "cha" therefore splits
    // into CH, already on the board, and CHA with a trailing space, which fades in over it. The
    // second case skips "ch", which shows that the text comes from the event and not from a count
    // of earlier ones.
    for (const Case& c : {Case{"c", "", "C "}, Case{"cha", "CH", "CHA "}}) {
        DailyChallengeModule::letterCollectedEvent.raise(c.part);
        EXPECT_TRUE(board_->activeSelf());
        EXPECT_EQ(text(message->collected), c.before);
        EXPECT_EQ(text(message->tweenLetters), c.withNew);
        EXPECT_FLOAT_EQ(message->tweenLetters->alpha(), 0);
        frames(36); // 0.6 s: faded in from 0.4 s
        EXPECT_FLOAT_EQ(message->tweenLetters->alpha(), 1) << c.part;
        // 36 + 66 frames are 102, or 1.7 s, just past the end of the slide-out. The next case thus
        // starts from a hidden board and must show it again.
        frames(66); // slid out by 1.6 s
        EXPECT_FALSE(board_->activeSelf()) << c.part;
    }
}

TEST_F(DailyBanner, ARoundStartSetsTheWordUpAndStaysHidden) {
    // The number is how many letters are already collected: 2 of "chalk" gives CH, while the whole
    // word goes to the label behind.
    DailyChallengeModule::buildStringEvent.raise("chalk", 2);
    EXPECT_EQ(text(message->all), "CHALK ");
    EXPECT_EQ(text(message->collected), "CH");
    EXPECT_FALSE(board_->activeSelf());
    EXPECT_FALSE(message->isWordComplete());
}

TEST_F(DailyBanner, TheLastLetterShowsCompletedThenTheRewardThenHides) {
    std::vector<std::pair<float, std::string>> writes;
    // The last letter's event comes before the word-complete event, so the letter's own fade and
    // slide are under way when the longer sequence begins. CHAL is on the board because the K is
    // still the new letter.
    DailyChallengeModule::letterCollectedEvent.raise("chalk");
    DailyChallengeModule::wordCompletedEvent.raise("chalk", 300);
    const float start = Time::time();
    std::string lastCollected = text(message->collected), lastReward = text(message->reward);
    EXPECT_EQ(lastCollected, "CHAL");
    float hiddenAt = -1;
    // Looks once a frame and notes a text only when it changes, with the time since the events.
    // The 7 s limit leaves room after the expected hiding at 5.7 s.
    while (Time::time() - start < 7) {
        frames(1);
        // The assignment inside the braces also updates the text compared against, so one change
        // is noted once and not again on each later frame.
        if (text(message->collected) != lastCollected)
            writes.push_back({Time::time() - start, lastCollected = text(message->collected)});
        if (text(message->reward) != lastReward)
            writes.push_back({Time::time() - start, lastReward = text(message->reward)});
        if (hiddenAt < 0 && !board_->activeSelf()) hiddenAt = Time::time() - start;
    }
    // Stops the test here if a write is missing, since the checks below index the first two
    // entries.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0].second, "completed");
    EXPECT_NEAR(writes[0].first, 1.9f, 0.05f);
    EXPECT_EQ(writes[1].second, "300 COINS");
    // The sum is 3.6 s: the moment "completed" appears plus the three steps that follow it.
    EXPECT_NEAR(writes[1].first, 1.9f + 0.3f + 1 + 0.4f, 0.08f);
    // hiddenAt keeps the first frame on which the board was inactive. A board hidden by the
    // letter's slide-out would give about 1.6, and one never hidden leaves -1; both fail here.
    EXPECT_NEAR(hiddenAt, 5.7f, 0.1f) << "the letter's own slide-out does not hide it";
}

} // namespace
