/*
 * Finds a level's three-star score by its exact name and grades a score by the share of it that
 * was reached.
 */
#include "progression/missions/StarRating.h"

#include <array>
#include <string>
#include <utility>

int StarRating::levelHighscore(std::string_view levelName) {
    static constexpr std::array<std::pair<std::string_view, int>, 11> named{{
        {"Level1", 14000},
        {"Level2", 10000},
        {"Level3", 6100},
        {"Level4", 6400},
        {"Level5", 5600},
        {"Level6", 5700},
        {"Level7", 2900},
        {"Level8", 3900},
        {"Level9", 4500},
        {"Level10", 5000},
        {"Level11", 5000},
    }};
    for (const auto& [name, score] : named)
        if (name == levelName) return score;
    // "Level12" to "Level20" share one score, as does anything unknown.
    return DefaultHighscore;
}

// Tested from the highest threshold down, so the first match is the best rating. Level3 (6100)
// needs 6100, 3050 or 1525 points: 3049 gives 1 star, 1524 none.
int StarRating::rate(std::string_view levelName, long long score) {
    const float highscore = static_cast<float>(levelHighscore(levelName));
    const float reached = static_cast<float>(score);
    if (reached >= highscore * starRatingThree) return 3;
    if (reached >= highscore * starRatingTwo) return 2;
    if (reached >= highscore * starRatingOne) return 1;
    return 0;
}
