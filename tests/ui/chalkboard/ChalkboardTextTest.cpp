// The chalkboards' texts: the tip follows the round starts once a board has asked, never the
// same twice in a row; each board kind writes its own kind of text when it starts, and a board
// that lives across rounds can chalk the current tip each time it is shown.
#include "CoreFixture.h"
#include "engine/widgets/UILabel.h"
#include "round/game/GameModule.h"
#include "ui/chalkboard/ChalkBoards.h"
#include "ui/chalkboard/LiituTauluString.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

class Chalkboards : public coretest::CoreTest {
protected:
    // The label is linked before any frame runs, and the caller can still set the board's
    // selection after this returns, because the board writes its text when it starts.
    template <class Board> std::pair<Board*, UILabel*> board() {
        Object* o = Object::create("Board");
        auto* b = o->addComponent<Board>();
        auto* label = o->addComponent<UILabel>();
        b->ChalkLabel = label;
        return {b, label};
    }
    static bool contains(std::span<const std::string_view> list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }
};

TEST_F(Chalkboards, TheTipChangesAtEveryRoundStartAndNeverRepeatsItself) {
    // The index stays at -1 because a round start draws no tip until getNextTip has been called
    // once.
    GameModule::gameStarting.raise(); // before any board asked: nothing follows yet
    EXPECT_EQ(LiituTauluString::currentTipIndex(), -1);
    std::string previous = LiituTauluString::getNextTip();
    EXPECT_EQ(LiituTauluString::getNextTip(), previous) << "boards between two rounds agree";
    std::set<std::string> seen{previous};
    // The many rounds give a random choice time to reach each tip. The set counts distinct texts,
    // so the size check after the loop also needs all tips to differ from one another.
    for (int round = 0; round < 200; ++round) {
        GameModule::gameStarting.raise();
        const std::string tip = LiituTauluString::getNextTip();
        ASSERT_NE(tip, previous) << "round " << round;
        seen.insert(tip);
        previous = tip;
    }
    EXPECT_EQ(seen.size(), LiituTauluString::tips().size()) << "every tip comes up, the last one too";
}

TEST_F(Chalkboards, EachBoardWritesItsKindOfTextWhenItStarts) {
    auto [tip, tipLabel] = board<GameObjectLiitutaulu>();
    tip->mySelection = ContenSelection::tips;
    auto [joke, jokeLabel] = board<GameObjectLiitutaulu>();
    joke->mySelection = ContenSelection::randomTexts;
    auto [share, shareLabel] = board<GameObjectLiitutaulu>();
    share->mySelection = ContenSelection::twitter;
    // The old text makes the empty result below meaningful: the board must have cleared the label,
    // not merely left it alone.
    shareLabel->setText("old");
    auto [tweet, tweetLabel] = board<GameObjectLiitauluTWITTER>();
    Object* gone = Object::create("OnlyWithShares");
    gone->addComponent<DestroyIfNoTwitter>();
    // The pointer in gone must not be used after these frames, as its object may be destroyed by
    // then; the last check looks the object up by name instead.
    frames(2);
    EXPECT_TRUE(contains(LiituTauluString::tips(), tipLabel->text()));
    EXPECT_TRUE(contains(LiituTauluString::jokes(), jokeLabel->text()));
    EXPECT_EQ(shareLabel->text(), "") << "a board set to share texts shows nothing";
    EXPECT_TRUE(contains(LiituTauluString::shareTexts(), tweetLabel->text()));
    EXPECT_TRUE(World::current().find("OnlyWithShares") == nullptr);
}

TEST_F(Chalkboards, ABoardThatRewritesWhenShownCarriesTheTipOfTheRoundUnderWay) {
    auto [paused, pausedLabel] = board<GameObjectLiitutaulu>();
    paused->mySelection = ContenSelection::tips;
    // This flag is the one difference between the two boards, so the different texts at the end
    // come from it.
    paused->rewriteWhenShown = true;
    auto [room, roomLabel] = board<GameObjectLiitutaulu>();
    room->mySelection = ContenSelection::tips;
    frames(2);
    const std::string first = roomLabel->text();
    ASSERT_EQ(pausedLabel->text(), first);
    // Both boards are hidden while the round starts, so the tip changes behind them and showing
    // them again is what could rewrite the text.
    paused->object().setActive(false);
    room->object().setActive(false);
    GameModule::gameStarting.raise();
    paused->object().setActive(true);
    room->object().setActive(true);
    frames(1);
    // getNextTip gives the current tip here and draws no new one, since no round has started after
    // the one above. That tip differs from the first because a round start never repeats the
    // previous one.
    EXPECT_EQ(pausedLabel->text(), LiituTauluString::getNextTip());
    EXPECT_NE(pausedLabel->text(), first);
    EXPECT_EQ(roomLabel->text(), first) << "a room board keeps what it chalked when it started";
}

} // namespace
