/// The texts the school's chalkboards carry: a game tip that changes at the start of every round
/// (never the same twice in a row), joke lines, and share texts with the game's hashtag.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class LiituTauluString {
public:
    /// The current tip; the first call starts following the round starts.
    static std::string getNextTip();
    /// A random joke line.
    static std::string getFunnyString();
    /// A random share text.
    static std::string getTwitterMessage();
    /// Picks a new current tip, never the previous one.
    static void updateTip();

    static int currentTipIndex() { return prevIndex; }
    static std::span<const std::string_view> tips() { return tutorialTexts; }
    static std::span<const std::string_view> jokes() { return funnyTexts; }
    static std::span<const std::string_view> shareTexts() { return twitterTips; }

    /// Share texts fetched from a server; nothing fills it in this game.
    static inline std::vector<std::string> twitterMessages;

private:
    static inline int prevIndex = -1; // -1 until the first tip is asked for

    static constexpr std::array<std::string_view, 12> funnyTexts{
        "Today's homework: \n* Chapter 1 \n* Exercises 1, 2, 3",
        "Remember\n  Do your homework!",
        "Remember\n This is just a dream!",
        "Remember\n Rate Kraakel 5 stars!",
        "Remember\n Recommend Kraakel to friends!",
        "Remember\n Write Kraakel review!",
        "Remember\n Share your smash stuff ideas with us!",
        "Remember\n Restart your device once a week!",
        "DO NOT \n Smash school property!",
        "DO NOT\n Expect to graduate fast!",
        "QUESTION\n Have you played Dentmoor?",
        "QUESTION\n Have you played Castellan with friends?",
    };
    static constexpr std::array<std::string_view, 4> twitterTips{"Your tweet here #QZR", "School sucks #QZR",
                                                                 "Hello world #QZR", "THIS #QZR"};
    // The numbers inside the tips have gaps; they are shown as they stand.
    static constexpr std::array<std::string_view, 19> tutorialTexts{
        "Tip #1\nGrow score multiplier!\nComplete mission sets!",
        "Tip #2\nMake high score!\nPurchase better weapon!",
        "Tip #3\nMake high score!\nUse 2X boost!",
        "Tip #4\nMake high score!\nUpgrade Disco Ball powerup!",
        "Tip #5\nMake high score!!\nUpgrade Energy drink powerup!",
        "Tip #6\nMake high score!!\nUnlock all rooms!",
        "Tip #9\nGet more time!\nUse Hourglass boost!",
        "Tip #10\nGet more time!\nUpgrade Snowflake powerup!",
        "Tip #11\nGet more time!\nUpgrade Clock powerup!",
        "Tip #12\nGet free coins!\nTap Coin Gift on main menu!",
        "Tip #13\nGet more coins!\nUpgrade Coin Magnet!",
        "Tip #15\nGet free coins!\nComplete Daily Challenge!",
        "Tip #16\nPlay with style!\nPurchase Nerd outfit!",
        "Tip #17\nPlay with style!\nPurchase Jock outfit!",
        "Tip #18\nPlay with style!\nPurchase Punk outfit!",
        "Tip #19\nPlay with style!\nPurchase Staff outfit!",
        "Tip #20\nPlay with style!\nPurchase Disco outfit!",
        "Tip #21\nTake a shortcut!\nSkip Missions with coins!",
        "Tip #22\nPlay with style!\nUse Star boosts!",
    };
};
