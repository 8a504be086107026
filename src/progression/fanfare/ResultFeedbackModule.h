/// A word of feedback for the round just ended, chosen by its fanfare level ("nice", "so close",
/// "ka-ching", "awesome"...), chalked in silver under the board. The game registers no such
/// module; it is kept ready for a menu that wants it.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/scene/Ref.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class T2DString;

class ResultFeedbackModule : public AbstractModule {
public:
    static constexpr std::array<std::string_view, 11> basicFeedback{"good",     "nice",  "cool",   "not bad",
                                                                    "alright",  "okay",  "neat",   "solid",
                                                                    "standard", "ookoo", "ei paha"};
    static constexpr std::array<std::string_view, 10> badFeedback{
        "weak", "poor", "oh no", "try harder", "hmmm", "d'oh", "come on", "heikkoo", "jaa", "no joo"};
    static constexpr std::array<std::string_view, 10> closeFeedback{
        "close", "almost", "cool", "oh", "so close", "nearly", "not far", "close call", "melkein", "polttaa"};
    static constexpr std::array<std::string_view, 15> highscoreFeedback{
        "great",  "amazing",  "ace",       "super", "awesome", "fantastic", "dynamite", "perfect",
        "superb", "champion", "excellent", "yeah",  "unreal",  "whiz",      "ihq"};
    static constexpr std::array<std::string_view, 8> coinFeedback{
        "ka-ching", "high roller", "coins", "wicked", "money", "cash", "banker", "ding ding"};

    engine::Ref<T2DString> feedbackUIText;

    void handleEvent(const PEventObject& thisEvent) override;

    /// The text for a fanfare level: a random word of that level's list, "level up" for 4, and
    /// "Bark" for a level that has none.
    static std::string feedbackFor(int _level);

private:
    engine::Routine show(int _level);
    void hide();
};

/// An empty component, kept for scenes that still carry it.
class PutUnusedAchievementsHere : public engine::Component {};
