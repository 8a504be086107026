// Points of broken props under the multiplier, the multiplier's terms, the rank, the round's
// score text and the stored last and best scores.
#include "RoundFixture.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "round/frenzy/Frenzy.h"
#include "round/game/GameModule.h"
#include "round/scoring/CurrentWeaponName.h"
#include "round/scoring/GameScores.h"
#include "round/scoring/ScoreModule.h"
#include "round/scoring/ScoreMultiplierModule.h"

using namespace roundtest;

namespace {

// Logs what scoring sends over the bus, next to the checks on stored values and shown texts. The
// three logs stay empty until a test calls listen(), and they are not cleared between steps, so a
// test that counts entries clears them itself.
class Scoring : public RoundTest {
protected:
    void listen() {
        // The payload's type decides which log an event goes to. Floats are also checked by event,
        // because the type alone does not say that the number is a multiplier.
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* points = e.payload<ScorePEventObject>()) scores.push_back(points->scoreCount);
            if (const auto* text = e.payload<ScoreTextPEventObject>()) scoreTexts.push_back(*text);
            if (const auto* change = e.payload<FloatPEventObject>();
                change && e.m_event == PEvent::ScoreMultiplierChange)
                multipliers.push_back(change->m_float);
        };
    }
    std::vector<int> scores;
    std::vector<ScoreTextPEventObject> scoreTexts;
    std::vector<float> multipliers;
};

TEST_F(Scoring, PropPointsFollowTheMultiplierAndTheirTextTheValue) {
    listen();
    struct Case {
        float multiplier;
        int value;
        int points;
        FontColor colour;
        float size;
        EffectTextStyle style;
    };
    // Colour goes by the prop's own value and size by the multiplied points: 1000 at 12 stays Gold
    // although it pays 12000, and that total gives it size 0.7. The row of 333 at 1.5 makes 499.5
    // and pins the rounding to 500.
    for (const Case c : {Case{1, 50, 50, FontColor::Silver, 0.4f, EffectTextStyle::Default},
                         Case{3, 250, 750, FontColor::Silver, 0.5f, EffectTextStyle::Default},
                         Case{1, 600, 600, FontColor::Gold, 0.5f, EffectTextStyle::Default},
                         Case{2, 1200, 2400, FontColor::Epic, 0.6f, EffectTextStyle::Bounce},
                         Case{1.5f, 333, 500, FontColor::Silver, 0.4f, EffectTextStyle::Default},
                         Case{12, 1000, 12000, FontColor::Gold, 0.7f, EffectTextStyle::Default},
                         Case{30, 1100, 33000, FontColor::Epic, 0.8f, EffectTextStyle::Bounce}}) {
        // Both logs must start empty, since a case expects exactly one score and one text from its
        // single AddScore.
        scores.clear();
        scoreTexts.clear();
        // Set directly, so that rank, boosts and frenzy have no part in these numbers.
        GameScores::scoreMultiplier = c.multiplier;
        GameScores::AddScore(c.value, {1, 2, 3});
        ASSERT_EQ(scores, (std::vector<int>{c.points})) << c.value;
        ASSERT_EQ(scoreTexts.size(), 1u);
        const ScoreTextPEventObject& text = scoreTexts.front();
        EXPECT_EQ(text.message, std::to_string(c.points));
        EXPECT_EQ(text.fontColor, c.colour) << c.value;
        EXPECT_FLOAT_EQ(text.fontSize, c.size) << c.points;
        EXPECT_EQ(text.style, c.style);
        EXPECT_EQ(text.position, engine::vec3(1, 2, 3));
    }
}

TEST_F(Scoring, TheRoundNamesTheStoredWeaponAndTheFirstOneForWhatNamesNone) {
    struct Case {
        const char* stored;
        int weapon;
    };
    // The number before the colon names the weapon. 0, 1, 12, a non-number, an empty entry and an
    // entry with three fields all end at weapon 4.
    for (const Case c : {Case{"9:10", 9}, Case{"11:10", 11}, Case{"0:3", 4}, Case{"1:2", 4}, Case{"12:1", 4},
                         Case{"x:1", 4}, Case{"", 4}, Case{"3:2:1", 4}}) {
        SaveManager::saveValue("weapondata", c.stored);
        EXPECT_EQ(CurrentWeaponName::type(), c.weapon) << c.stored;
    }
}

TEST_F(Scoring, RankFollowsCompletedSetsFromOneToThirty) {
    // The rank is the completed sets plus one, held between 1 and 30: 28 gives 29, 45 would give
    // 46 and is cut to 30, and -3 would give -2 and is raised to 1.
    for (const auto& [sets, rank] : {std::pair{0, 1}, {28, 29}, {29, 30}, {45, 30}, {-3, 1}}) {
        SaveManager::saveValue("SetsCompleted", sets);
        RankScoreMultiplier::load();
        EXPECT_EQ(RankScoreMultiplier::multiplier(), rank) << sets;
    }
    // Takes the number of a set, not a count of completed ones, so nothing is added: set 2 has
    // multiplier 2, and set 31 is cut to 30.
    EXPECT_EQ(RankScoreMultiplier::calculateMultiplierForMissionSet(2), 2);
    EXPECT_EQ(RankScoreMultiplier::calculateMultiplierForMissionSet(31), 30);
}

TEST_F(Scoring, MultiplierIsRankPlusBoostPlusFrenzyFromTheRoundStart) {
    listen();
    // Four completed sets make rank 5. The armed boosts add 2 for the 7 expected after StartGame,
    // and the frenzy adds 5 more for 12.
    SaveManager::saveValue("SetsCompleted", 4);
    RankScoreMultiplier::load();
    const BoostType armed[] = {BoostType::EndBlast, BoostType::ExtraMultiplier};
    // The boosts are handed over before StartGame, and the multiplier is read after it.
    GameScores::OnBoosts(armed);
    send(PEvent::StartGame);
    EXPECT_FLOAT_EQ(GameScores::scoreMultiplier, 7);
    Frenzy* frenzy = Frenzy::m_instance;
    ASSERT_NE(frenzy, nullptr) << "the in-game module adds the frenzy at load";
    frenzy->StartFrenzy();
    EXPECT_FLOAT_EQ(GameScores::scoreMultiplier, 12);
    scoreTexts.clear();
    GameScores::AddScore(50, {});
    EXPECT_EQ(scoreTexts.at(0).fontColor, FontColor::Epic) << "every text of a frenzy is Epic";
    frenzy->EndFrenzy();
    EXPECT_FLOAT_EQ(GameScores::scoreMultiplier, 7);
    scoreTexts.clear();
    GameScores::AddScore(50, {});
    EXPECT_EQ(scoreTexts.at(0).fontColor, FontColor::Silver)
        << "after the frenzy a small prop is Silver again";
    EXPECT_EQ(multipliers.back(), 7);

    // The empty list replaces the earlier one, so the next start is left with the rank alone, 4 +
    // 1 = 5.
    GameScores::OnBoosts({}); // a round without the boost
    send(PEvent::StartGame);
    EXPECT_FLOAT_EQ(GameScores::scoreMultiplier, 5);
}

TEST_F(Scoring, ScoreCountsWhileItsTextIsShownAndTheBestIsKeptOnlyWhenBeaten) {
    // Stored as a 64-bit value, the width in which the scores are read back below.
    SaveManager::saveValue("HighScore", int64_t{400});
    send(PEvent::EnterGame);
    send(PEvent::StartCountdown);
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 100, ScoreType::Normal, false, 1, false});
    EXPECT_EQ(ScoreModule::score, 0) << "no text yet: the points are dropped";
    // The wait brings the score text on screen; from here on points are counted.
    run(1.1f);
    ASSERT_TRUE(showing("0"));
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 400, ScoreType::Normal, false, 1, false});
    // The last field marks tutorial points: 400 + 99 stays 400.
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 99, ScoreType::Normal, false, 1, true});
    EXPECT_EQ(ScoreModule::score, 400) << "tutorial points do not count";
    // The score itself is already 400; only the text lags behind, at 170 on its way up.
    run(0.05f);
    EXPECT_TRUE(showing("170")) << "the text counts up in steps";
    run(0.3f);
    EXPECT_TRUE(showing("400"));

    send(PEvent::PostGameOver);
    EXPECT_EQ(SaveManager::loadValueLong("LastScore"), 400);
    EXPECT_TRUE(seen({PEvent::NewHighScore}).empty()) << "equal is not better";
    // One point more makes 401, the smallest score that beats the stored 400.
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, 1, ScoreType::Normal, false, 1, false});
    send(PEvent::GameOver);
    send(PEvent::PostGameOver);
    EXPECT_EQ(SaveManager::loadValueLong("HighScore"), 401);
    // The probe's journal still covers the first ending, so these three events may occur just once
    // in the whole test, in this order.
    EXPECT_EQ(seen({PEvent::NewScore, PEvent::NewHighScore, PEvent::FanfareParameter}),
              (std::vector<PEvent>{PEvent::NewScore, PEvent::NewHighScore, PEvent::FanfareParameter}));
}

TEST_F(Scoring, MultiplierTextShowsOnlyInTheGameStateAndOnlyOnChange) {
    auto& shown = *module<ScoreMultiplierModule>();
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::ScoreMultiplierChange, 3});
    EXPECT_EQ(shown.multiplierText(), nullptr) << "not in the menu";
    // The text needs the game state, so the change is given time to happen before the next
    // multiplier is sent.
    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    run(0.6f);
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::ScoreMultiplierChange, 7.46f});
    ASSERT_NE(shown.multiplierText(), nullptr);
    EXPECT_EQ(shown.multiplierText()->getText(), "X7");
    // The value is cut to tenths before it is rounded for the text: 7.46 becomes 7.4 and reads X7,
    // where rounding to tenths first would give 7.5 and X8.
    EXPECT_FLOAT_EQ(shown.shownMultiplier(), 7.4f);
    const T2DString* first = shown.multiplierText();
    // 7.41 is also cut to 7.4, so nothing changes, and the text object must still be the same one.
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::ScoreMultiplierChange, 7.41f});
    EXPECT_EQ(shown.multiplierText(), first) << "the same value shown is not redrawn";
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::ScoreMultiplierChange, 7.5f});
    EXPECT_EQ(shown.multiplierText()->getText(), "X8") << "halves round up";
}

} // namespace
