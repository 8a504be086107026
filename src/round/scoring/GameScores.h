/// The score multiplier of a round (mission-set rank + boost + frenzy) and the points of every
/// broken prop: a score event for the score module and a floating text where the prop stood.
/// Also the combo and bonus scores with their announcements.
#pragma once

#include "core/events/TextEnums.h"
#include "core/persistence/BoostType.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class BaseProp;

class GameScores {
public:
    static constexpr float SCORE_FONT_SIZE1 = 0.4f;
    static constexpr float SCORE_FONT_SIZE2 = 0.5f;
    static constexpr float SCORE_FONT_SIZE3 = 0.6f;
    static constexpr float SCORE_FONT_SIZE4 = 0.7f;
    static constexpr float SCORE_FONT_SIZE5 = 0.8f;
    static constexpr float FrenzyBonus = 5;
    static constexpr float ExtraMultiplierBoostBonus = 2;

    static inline float scoreMultiplier = 1;
    static inline float frenzyMultiplier = 0;
    static inline float missionRewardMultiplier = 1;
    static inline float boostMultiplier = 0;

    /// Once, at load: the multiplier is rebuilt at every round start.
    static void InitScoreListener();
    static void clearListeners();
    static void linkScoreListeners();
    static void unlinkScoreListener();

    /// Round start: links the prop listener (not in Pointless mode) and recomputes.
    static void onEnterGame();
    /// The boosts armed for the round, told at the countdown; the multiplier is not recomputed.
    static void OnBoosts(std::span<const BoostType> types);
    static void onRankMultiplierUpdate(int newRankMultiplier);
    static void OnFrenzyEnter();
    static void OnFrenzyEnded();
    /// Normal mode only: sums the three terms and announces the result.
    static void updateScoreMultiplier();
    static void notifyScoreMultiplierChanges();

    static void OnPropDestroyed(BaseProp* prop);
    /// A prop's value under the multiplier: the AddScore event and its floating text.
    static void AddScore(int score, engine::vec3 worldPos);
    /// The points for `score` at the current multiplier, rounded up (a hundredth in Endless).
    static int32_t pointsFor(float score);
    /// The text size for an amount of points.
    static float fontSizeFor(int32_t points);
    static void displayEffectTextForScoreAtPosition(engine::vec3 position, int32_t scoreGainedAndMultiplied,
                                                    FontColor fontColor, std::string_view scoreHeaderText,
                                                    int effectTextPriority);
    static void displayEffectTextForScore(int32_t scoreGainedAndMultiplied, FontColor fontColor,
                                          std::string_view scoreHeaderText, int effectTextPriority);

    /// A bonus with its own announcement ("LUCKY SCORE").
    static void specialScoreBonus(int value, std::string_view message);
    static void megaComboComplete();
    static void epicComboComplete();

private:
    static std::string textFor(std::string_view header, int32_t points);
};
