// The round's feedback word: a word of its fanfare level's list, chalked a quarter of a second
// after the fanfare and wiped when the menu is left.
#include "RoundFixture.h"
#include "progression/fanfare/ResultFeedbackModule.h"
#include "toolkit/strings/T2DString.h"

#include <algorithm>

using namespace roundtest;

namespace {

// Checks the feedback word twice over: the choice of word for a level as a plain static call, and
// its timing through Fanfare and ExitMenu events on a running game. The choice needs no fixture,
// since feedbackFor() works without a module instance.
template <size_t N> bool among(const std::array<std::string_view, N>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(ResultFeedback, EachLevelSpeaksFromItsOwnList) {
    // The calls are repeated because a single matching word would not show that further ones stay
    // within the list.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(among(ResultFeedbackModule::basicFeedback, ResultFeedbackModule::feedbackFor(0)));
        EXPECT_TRUE(among(ResultFeedbackModule::badFeedback, ResultFeedbackModule::feedbackFor(1)));
        EXPECT_TRUE(among(ResultFeedbackModule::closeFeedback, ResultFeedbackModule::feedbackFor(2)));
        EXPECT_TRUE(among(ResultFeedbackModule::coinFeedback, ResultFeedbackModule::feedbackFor(3)));
        EXPECT_TRUE(among(ResultFeedbackModule::highscoreFeedback, ResultFeedbackModule::feedbackFor(5)));
    }
    // Level 4 has one fixed phrase instead of a list. Levels outside the known ones, above or
    // below, get the fallback word.
    EXPECT_EQ(ResultFeedbackModule::feedbackFor(4), "level up");
    EXPECT_EQ(ResultFeedbackModule::feedbackFor(6), "Bark");
    EXPECT_EQ(ResultFeedbackModule::feedbackFor(-1), "Bark");
}

class Feedback : public RoundTest {};

TEST_F(Feedback, TheWordComesAfterTheFanfareAndGoesWithTheMenu) {
    auto* feedback = Kelvane::instance()->addModule<ResultFeedbackModule>();
    Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, 4});
    run(0.2f);
    EXPECT_EQ(feedback->feedbackUIText.get(), nullptr) << "a quarter of a second after the fanfare";
    // Now 0.3 s after the fanfare, past the quarter second that 0.2 s had not reached.
    run(0.1f);
    ASSERT_NE(feedback->feedbackUIText.get(), nullptr);
    EXPECT_EQ(feedback->feedbackUIText->getText(), "level up");
    send(PEvent::ExitMenu);
    // No frame runs after the event, so the text must be gone as soon as it is handled.
    EXPECT_EQ(feedback->feedbackUIText.get(), nullptr);

    // The menu is left 0.1 s into the wait, and the 0.5 s that follow would have brought the word
    // up.
    Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, 9});
    run(0.1f);
    send(PEvent::ExitMenu);
    run(0.5f);
    EXPECT_EQ(feedback->feedbackUIText.get(), nullptr) << "leaving the menu cancels a word not yet shown";
}

} // namespace
