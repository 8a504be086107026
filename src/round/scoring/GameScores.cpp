/*
 * Turns destroyed props, combos and bonuses into points, sending them as score events together
 * with on-screen text. Every award passes through pointsFor, which applies the shared
 * scoreMultiplier. That multiplier is the sum of a rank, a boost and a frenzy part, rebuilt when
 * the rank or frenzy part changes and when a game starts. The state is static, so it carries over
 * between rounds, and onEnterGame links the listeners afresh for each game.
 */
#include "round/scoring/GameScores.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/Constants.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "round/frenzy/Frenzy.h"
#include "round/game/GameModule.h"
#include "world/props/BaseProp.h"
#include "world/props/PropValue.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int EpicValue = 1000; // prop values above it show in the Epic band
constexpr int GoldValue = 500;
constexpr int MegaComboPoints = 4000;
constexpr int EpicComboPoints = 10000;
constexpr int ComboPriority = Constants::EFFECT_PRIORITY_COMBO;
constexpr int BonusPriority = Constants::EFFECT_PRIORITY_POWERUP;
constexpr float EndlessScoreFactor = 0.01f;

EffectTextStyle styleFor(FontColor colour) {
    return colour == FontColor::Epic ? EffectTextStyle::Bounce : EffectTextStyle::Default;
}

// Expects points that pointsFor has already multiplied.
void sendPoints(int32_t points, ScoreType type) {
    Kelvane::dispatchEvent(ScorePEventObject{PEvent::AddScore, points, type, false, 1.0f, false});
}

} // namespace

void GameScores::InitScoreListener() {
    GameModule::gameStarting.remove(&GameScores::onEnterGame);
    // The remove before it keeps a repeated call from registering the handler twice, which would
    // run onEnterGame twice per game.
    GameModule::gameStarting.add(&GameScores::onEnterGame);
}

void GameScores::clearListeners() {
    GameModule::gameStarting.remove(&GameScores::onEnterGame);
    unlinkScoreListener();
}

void GameScores::linkScoreListeners() {
    // Unlinking first keeps each handler registered once; a double link would score every prop
    // twice.
    unlinkScoreListener();
    BaseProp::PropDestroyed.add(&GameScores::OnPropDestroyed);
    Frenzy::FrenzyStarted.add(&GameScores::OnFrenzyEnter);
    Frenzy::FrenzyEnded.add(&GameScores::OnFrenzyEnded);
    RankScoreMultiplier::multiplierUpdatedEvent.add(&GameScores::onRankMultiplierUpdate);
}

void GameScores::unlinkScoreListener() {
    BaseProp::PropDestroyed.remove(&GameScores::OnPropDestroyed);
    Frenzy::FrenzyStarted.remove(&GameScores::OnFrenzyEnter);
    Frenzy::FrenzyEnded.remove(&GameScores::OnFrenzyEnded);
    RankScoreMultiplier::multiplierUpdatedEvent.remove(&GameScores::onRankMultiplierUpdate);
}

void GameScores::onEnterGame() {
    unlinkScoreListener();
    // The event reports only later changes, so the current rank multiplier is fetched here by
    // hand.
    onRankMultiplierUpdate(RankScoreMultiplier::multiplier());
    // In Pointless mode the handlers stay off, so destroyed props bring no points.
    if (Kelvane::gameMode() != GameMode::Pointless) linkScoreListeners();
    updateScoreMultiplier();
}

void GameScores::OnBoosts(std::span<const BoostType> types) {
    boostMultiplier = 0;
    for (BoostType type : types)
        if (type == BoostType::ExtraMultiplier) boostMultiplier = ExtraMultiplierBoostBonus;
}

void GameScores::onRankMultiplierUpdate(int newRankMultiplier) {
    missionRewardMultiplier = static_cast<float>(newRankMultiplier);
    updateScoreMultiplier();
}

void GameScores::OnFrenzyEnter() {
    frenzyMultiplier = FrenzyBonus;
    updateScoreMultiplier();
}

void GameScores::OnFrenzyEnded() {
    frenzyMultiplier = 0;
    updateScoreMultiplier();
}

void GameScores::updateScoreMultiplier() {
    // Outside Normal mode scoreMultiplier keeps its last value and no change is announced.
    if (Kelvane::gameMode() != GameMode::Normal) return;
    // The parts add up and do not multiply each other, so a part of 0 simply drops out.
    scoreMultiplier = missionRewardMultiplier + boostMultiplier + frenzyMultiplier;
    notifyScoreMultiplierChanges();
}

void GameScores::notifyScoreMultiplierChanges() {
    Kelvane::dispatchEvent(FloatPEventObject{PEvent::ScoreMultiplierChange, scoreMultiplier});
}

void GameScores::OnPropDestroyed(BaseProp* prop) {
    if (!prop) return;
    // A prop without a PropValue scores nothing.
    if (const PropValue* value = prop->getComponent<PropValue>())
        AddScore(value->getValue(), value->transform().position());
}

// Rounds up, so a small positive award never shrinks to 0. In Endless mode a score of 150 at
// multiplier 3 gives 450 * 0.01 = 4.5, hence 5 points; in other modes it gives 450.
int32_t GameScores::pointsFor(float score) {
    float product = scoreMultiplier * score;
    if (Kelvane::gameMode() == GameMode::Endless) product *= EndlessScoreFactor;
    return static_cast<int32_t>(std::ceil(product));
}

void GameScores::AddScore(int score, engine::vec3 worldPos) {
    const int32_t points = pointsFor(static_cast<float>(score));
    sendPoints(points, ScoreType::Normal);
    // The band follows the prop's own worth, not the multiplied points.
    const FontColor colour = score > EpicValue || Frenzy::isInFrenzy() ? FontColor::Epic
                             : score > GoldValue                       ? FontColor::Gold
                                                                       : FontColor::Silver;
    displayEffectTextForScoreAtPosition(worldPos, points, colour, "", 1);
}

// Picks the size from the multiplied points: below 600 the first, 600 to 1999 the second, 2000 to
// 9999 the third, 10000 to 29999 the fourth, and from 30000 the fifth. The order of the tests
// matters, as the last line catches what the others leave.
float GameScores::fontSizeFor(int32_t points) {
    if (points > 29999) return SCORE_FONT_SIZE5;
    if (points > 9999) return SCORE_FONT_SIZE4;
    if (points >= 2000) return SCORE_FONT_SIZE3;
    if (points < 600) return SCORE_FONT_SIZE1;
    return SCORE_FONT_SIZE2;
}

std::string GameScores::textFor(std::string_view header, int32_t points) {
    // Shows the amount without its sign, so -250 reads "250". Widening to long long first lets
    // even the lowest int32_t be negated without overflow.
    return std::string(header) + std::to_string(std::llabs(static_cast<long long>(points)));
}

void GameScores::displayEffectTextForScoreAtPosition(engine::vec3 position, int32_t scoreGainedAndMultiplied,
                                                     FontColor fontColor, std::string_view scoreHeaderText,
                                                     int effectTextPriority) {
    Kelvane::dispatchEvent(
        ScoreTextPEventObject{position, PEvent::ScoreText, textFor(scoreHeaderText, scoreGainedAndMultiplied),
                              fontColor, fontSizeFor(scoreGainedAndMultiplied), FAlign::CENTER, FAlign::TOP,
                              styleFor(fontColor), effectTextPriority});
}

void GameScores::displayEffectTextForScore(int32_t scoreGainedAndMultiplied, FontColor fontColor,
                                           std::string_view scoreHeaderText, int effectTextPriority) {
    Kelvane::dispatchEvent(
        EffectTextPEventObject{PEvent::EffectText, textFor(scoreHeaderText, scoreGainedAndMultiplied),
                               fontColor, fontSizeFor(scoreGainedAndMultiplied), FAlign::CENTER, FAlign::TOP,
                               styleFor(fontColor), effectTextPriority});
}

void GameScores::megaComboComplete() {
    // At multiplier 3 this is 12000 points, which also selects the fourth font size.
    const int32_t points = pointsFor(MegaComboPoints);
    displayEffectTextForScore(points, FontColor::Gold, "MEGA COMBO\n", ComboPriority);
    sendPoints(points, ScoreType::MegaCombo);
}

void GameScores::epicComboComplete() {
    const int32_t points = pointsFor(EpicComboPoints);
    displayEffectTextForScore(points, FontColor::Epic, "EPIC COMBO\n", ComboPriority);
    sendPoints(points, ScoreType::EpicCombo);
}

void GameScores::specialScoreBonus(int value, std::string_view message) {
    const int32_t points = pointsFor(static_cast<float>(value));
    // The size stays 1 whatever the points, unlike the combo texts, and the number keeps its sign
    // because textFor is not used.
    Kelvane::dispatchEvent(EffectTextPEventObject{
        PEvent::EffectText, std::string(message) + "\n " + std::to_string(points), FontColor::Gold, 1.0f,
        FAlign::CENTER, FAlign::CENTER, EffectTextStyle::Bounce, BonusPriority});
    sendPoints(points, ScoreType::EpicCombo);
}
