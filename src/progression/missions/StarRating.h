/// Star ratings of a level's score against its three-star score. Nothing in the shipped game
/// rates a level; the table stays for levels that come back.
#pragma once

#include <string_view>

class StarRating {
public:
    static constexpr float starRatingOne = 0.25f;
    static constexpr float starRatingTwo = 0.5f;
    static constexpr float starRatingThree = 1.0f;
    /// Three-star score of a level not in the table.
    static constexpr int DefaultHighscore = 10000;

    /// The three-star score of the level ("Level1" .. "Level20").
    static int levelHighscore(std::string_view levelName);
    /// 0 to 3 stars.
    static int rate(std::string_view levelName, long long score);
};
