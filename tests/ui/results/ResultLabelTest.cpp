// The main menu's result labels: the score's slam and roll (steps of a twentieth, the count's
// start and end on the bus), the coin text, the best label's stamp, and the double label's turns
// in the fanfare's mode, after a hide, and on the menu's first opening.
#include "RoundFixture.h"
#include "engine/widgets/UILabel.h"
#include "ui/results/ResultBestLabel.h"
#include "ui/results/ResultCoinLabel.h"
#include "ui/results/ResultDoubleLabel.h"
#include "ui/results/ResultScoreLabel.h"

using namespace engine;
using namespace roundtest;

namespace {

// Builds result labels without the menu scene and checks them by their widget's text, scale and
// alpha, and by the score events in the journal. Each label sits on its own object beside a
// UILabel, and a map leads from the label to that widget. Time moves only as the tests run frames,
// so most checks come in pairs just before and just after a moment. The double label tests put a
// score label and a coin label under one ResultDoubleLabel, whose static display mode has to be
// set before show.
class ResultLabels : public RoundTest {
protected:
    template <class L> L* label(const char* name) {
        Object* o = Object::create(name);
        auto* l = o->addComponent<L>();
        // The key is the label's IResultLabel base, so watch can look up the text of either kind.
        // A label not made here would get a null entry.
        text[l] = o->addComponent<UILabel>();
        return l;
    }
    ResultScoreLabel* scoreLabel() {
        auto* l = label<ResultScoreLabel>("Score");
        l->scoreLabel = text[l];
        // The roller does the counting between the slam and the final score, so it must be in
        // place before an animated slam.
        l->roller = l->object().template addComponent<ValueRollerLong>();
        return l;
    }
    ResultCoinLabel* coinLabel() {
        auto* l = label<ResultCoinLabel>("Coins");
        l->coinLabel = text[l];
        return l;
    }
    /// Every text the label shows, frame by frame, until `seconds` have passed.
    std::vector<std::string> watch(IResultLabel* l, float seconds) {
        std::vector<std::string> shown;
        const float end = Time::time() + seconds;
        while (Time::time() < end) {
            const std::string& now = text[l]->text();
            // A text is stored only when it differs from the last one, so a value held for several
            // frames counts once and the list length is the number of distinct steps plus the
            // first value.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            frames(1);
        }
        return shown;
    }
    std::map<IResultLabel*, UILabel*> text;
};

TEST_F(ResultLabels, TheScoreSlamsInAtZeroAndRollsUpInTwentiethsToTheScore) {
    struct Case {
        int64_t score;
        size_t steps; // values after the "0"
        std::string second, last;
    };
    // The step is the score divided by 20 in whole numbers, and at least 1. For 1000 that is 20
    // steps of 50. For 1010 it is still 50, so 20 steps reach 1000 and a 21st short one ends on
    // 1010. For 7 the division gives 0, so it counts by ones; 0 has no step at all.
    const Case cases[] = {
        {1000, 20, "50", "1000"}, {1010, 21, "50", "1010"}, {7, 7, "1", "7"}, {0, 0, "", "0"}};
    for (const Case& c : cases) {
        // The journal gathers events over the whole test, so without this the counts of one would
        // include the previous case's.
        coretest::journal().clear();
        ResultScoreLabel* l = scoreLabel();
        l->setScore(c.score);
        // setScore writes the final number at once; it is the animated slam that puts the label
        // back to 0.
        EXPECT_EQ(text[l]->text(), std::to_string(c.score));
        l->showSlamIn(ResultLabelDisplayOption::Animate);
        EXPECT_EQ(seen({PEvent::StartUpdatingScores}).size(), 1u);
        EXPECT_FLOAT_EQ(l->object().transform().localScale().x, 10) << "the slam starts ten times too big";
        // The longest case needs about 0.255 s of slam and 21 steps of two frames each, some 0.96
        // s in all, so the roll is over within the watch.
        const std::vector<std::string> shown = watch(l, 1.2f);
        ASSERT_EQ(shown.size(), c.steps + 1) << c.score;
        EXPECT_EQ(shown.front(), "0");
        // A score of 0 shows one value only, and there is no second one to read.
        if (c.steps > 0) {
            EXPECT_EQ(shown[1], c.second);
        }
        EXPECT_EQ(shown.back(), c.last);
        EXPECT_EQ(seen({PEvent::StopUpdatingScores}).size(), 1u) << c.score;
        EXPECT_FLOAT_EQ(l->object().transform().localScale().x, 1);
        destroy(&l->object());
    }
}

TEST_F(ResultLabels, TheRollEndsOneTickAfterItsLastStepAndThenTheLabelIsReady) {
    ResultScoreLabel* l = scoreLabel();
    l->setScore(1000);
    int ready = 0;
    // The completion event calls a method on a component, so the count is kept by a small one put
    // on the label's own object.
    struct Counter : Component {
        int* n;
        void count() { ++*n; }
    };
    auto* counter = l->object().addComponent<Counter>();
    counter->n = &ready;
    l->addHasCompletedShowingEvent(counter, &Counter::count);
    const float start = Time::time();
    l->showSlamIn(ResultLabelDisplayOption::Animate);
    const float stop = timeOf("probe", PEvent::StopUpdatingScores, start + 3) - start;
    // 0.255 s of slam, then 20 steps at least 0.025 s apart (waits end on frames) and one tick more.
    EXPECT_GE(stop, 0.255f + 20 * 0.025f);
    // A wait of 0.025 s ends on the second frame, which makes a tick about 0.033 s. With 21 ticks
    // and 0.05 s to spare the limit is about 1.01 s, against a lower bound of 0.755 s.
    EXPECT_LT(stop, 0.255f + 21 * 2 * 0.0167f + 0.05f);
    // The two runs end 0.9 s and 1.1 s after the stop event, on either side of the one second
    // wait.
    run(0.9f);
    EXPECT_EQ(ready, 0);
    run(0.2f);
    EXPECT_EQ(ready, 1) << "ready one second after the roll";
}

TEST_F(ResultLabels, CoinsShowWithTheDollarSignAndFadeOutToDisabled) {
    ResultCoinLabel* l = coinLabel();
    l->setCoins(0);
    EXPECT_EQ(text[l]->text(), "$0");
    l->showFadeIn(ResultLabelDisplayOption::Animate);
    // The widget is switched on as the fade begins, not when it ends; the alpha takes up to 0.3 s
    // to follow.
    EXPECT_TRUE(text[l]->enabled());
    run(0.3f);
    EXPECT_FLOAT_EQ(text[l]->alpha(), 1);
    l->hide(ResultLabelDisplayOption::Animate);
    run(0.3f);
    EXPECT_FALSE(text[l]->enabled());
    EXPECT_FLOAT_EQ(text[l]->alpha(), 0);
}

TEST_F(ResultLabels, TheBestLabelStampsOnlyAnAnimatedSlam) {
    auto* l = label<ResultBestLabel>("Best");
    l->scoreLabel = text[l];
    Object* stampObject = Object::create("Stamp");
    auto* stamp = stampObject->addComponent<ResultNewBestStamp>();
    stamp->widget = stampObject;
    l->stamp = stamp;
    // The stamp starts hidden, so the later checks of its object show only what the slams did.
    stamp->hide();
    l->setHighScore("4200");

    l->showSlamIn(ResultLabelDisplayOption::Immediate);
    EXPECT_EQ(seen({PEvent::StartUpdatingScores}).size(), 1u) << "even the immediate slam tells the avatar";
    EXPECT_TRUE(text[l]->enabled());
    // Longer than the 1.255 s an animated slam takes to stamp, so a stamp that was merely late
    // would be caught as well.
    run(1.5f);
    EXPECT_FALSE(stampObject->activeSelf());

    l->showSlamIn(ResultLabelDisplayOption::Animate);
    run(1.2f);
    EXPECT_FALSE(stampObject->activeSelf());
    run(0.1f);
    EXPECT_TRUE(stampObject->activeSelf()) << "the stamp follows 1.255 s after the slam";
    // The hide puts the stamp away at once although the label itself fades, and it leaves the text
    // as it was.
    l->hide(ResultLabelDisplayOption::Animate);
    EXPECT_FALSE(stampObject->activeSelf());
    EXPECT_EQ(text[l]->text(), "4200");
}

class DoubleLabel : public ResultLabels {
protected:
    void SetUp() override {
        ResultLabels::SetUp();
        // The saved values are what the double label shows: the tests expect 1000 and $130 without
        // calling setScore or setCoins.
        SaveManager::saveValue("LastScore", int64_t{1000});
        SaveManager::saveValue("LastCoins", 130);
        both = Object::create("Result")->addComponent<ResultDoubleLabel>();
        score = scoreLabel();
        coins = coinLabel();
        both->scoreLabel = score;
        both->coinLabel = coins;
        // A new label's widget is visible, so both are hidden first to let the tests see which one
        // a turn brings in.
        score->hide(ResultLabelDisplayOption::Immediate);
        coins->hide(ResultLabelDisplayOption::Immediate);
    }
    ResultDoubleLabel* both = nullptr;
    ResultScoreLabel* score = nullptr;
    ResultCoinLabel* coins = nullptr;
};

TEST_F(DoubleLabel, TheFanfareModeSlamsTheCoinsThenTheScoreThenFades) {
    ResultDoubleLabel::displayMode = ResultLabelOption::CoinsThenScoreSlamBothRollScore;
    const float start = Time::time();
    both->show();
    // 0.9 s and then 1.1 s lie on either side of the one second rest.
    run(0.9f);
    EXPECT_FALSE(text[coins]->enabled()) << "the spot rests for a second";
    run(0.2f);
    EXPECT_TRUE(text[coins]->enabled());
    EXPECT_EQ(text[coins]->text(), "$130");
    // A tenth of a second into the slam the scale is still on its way down from 10, whereas a fade
    // would leave it at 1.
    EXPECT_GT(coins->object().transform().localScale().x, 2) << "slammed, not faded";
    const float scoreSlam = timeOf("probe", PEvent::StartUpdatingScores, Time::time() + 2);
    EXPECT_NEAR(scoreSlam - start, 1 + 1.255f, 0.05f);
    EXPECT_GT(timeOf("probe", PEvent::StopUpdatingScores, scoreSlam + 2), 0);
    // The score label reports itself ready one second after its roll, so the swap to the coins has
    // begun by now.
    run(1.1f);
    EXPECT_EQ(both->shown(), coins) << "then they swap";
    EXPECT_LT(coins->object().transform().localScale().x, 1.01f) << "by fading";
}

TEST_F(DoubleLabel, AHideDuringTheCoinSlamStopsTheTurnsAndResetsTheMode) {
    ResultDoubleLabel::displayMode = ResultLabelOption::CoinsThenScoreSlamBothRollScore;
    both->show();
    // The coins started to slam at 1 s and take about a quarter of a second, so the hide lands in
    // the middle of it.
    run(1.2f);
    both->hide();
    EXPECT_EQ(ResultDoubleLabel::displayMode, ResultLabelOption::ScoreThenCoinsNoRoll);
    EXPECT_EQ(both->shown(), nullptr);
    // The score would have slammed about 2.26 s after the show; three more seconds go well past
    // that moment.
    run(3);
    EXPECT_FALSE(text[coins]->enabled());
    EXPECT_FALSE(text[score]->enabled());
    EXPECT_TRUE(seen({PEvent::StartUpdatingScores}).empty()) << "the score never slams";

    both->show(); // the plain mode: the score fades in after a second, no slam
    run(1.1f);
    EXPECT_TRUE(text[score]->enabled());
    EXPECT_EQ(text[score]->text(), "1000");
    EXPECT_TRUE(seen({PEvent::StartUpdatingScores}).empty());
}

TEST_F(ResultLabels, TheFirstTurnAfterTheMenuOpensFadesOutNothingThatShows) {
    // As the menu's labels wake: shown by their widgets, never hidden by a label call.
    SaveManager::saveValue("LastCoins", 130);
    Object* spot = Object::create("Result");
    // The object stays inactive while its labels are assigned, so the double label does not wake
    // with them unset.
    spot->setActive(false);
    auto* both = spot->addComponent<ResultDoubleLabel>();
    ResultScoreLabel* score = scoreLabel();
    ResultCoinLabel* coins = coinLabel();
    both->scoreLabel = score;
    both->coinLabel = coins;
    spot->setActive(true);
    both->show();
    // 80 frames are about 1.33 s, which covers the one second rest and the start of the first
    // fade. A fade out begun on the coins would make them visible on the way.
    for (int frame = 0; frame < 80; ++frame) {
        EXPECT_FALSE(text[coins]->enabled() && text[coins]->alpha() > 0)
            << "the coins flashed at frame " << frame;
        frames(1);
    }
    EXPECT_TRUE(text[score]->enabled()) << "the score fades in after a second";
}

} // namespace
