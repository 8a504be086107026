/// Texts and numbers that several parts of the game share: countdown texts, the character's
/// name, share texts, effect priorities and a few fixed positions. Names are spelled as they
/// stand.
#pragma once

#include "engine/base/Maths.h"

#include <string>
#include <string_view>
#include <vector>

class Constants {
public:
    static constexpr std::string_view SCREEN_EFFECT_CAMERA_NAME = "ScreenEffectCamera";
    static constexpr std::string_view GAME_APPID = "";
    static constexpr std::string_view BUNDLE_ID = "varno.kraakel";         // nothing reads it
    static constexpr std::string_view BUNDLE_ID_PREFIX = "varno.kraakel."; // nothing reads it
    static constexpr std::string_view PROMO_APPID = "varno.schoolbus";
    static constexpr std::string_view GAME_ITUNES_WEB_URL = "https://kraakel.example/get";
    static constexpr std::string_view GAME_APPSTORE_URL_SHORT = "kraakel.example/get";
    static constexpr std::string_view GAME_NAME_FULL = "Kraakel";
    static constexpr std::string_view CHARACTER_NAME = "Rufus";

    // Rounds to play before each part of the menus opens.
    static constexpr int SHOP_UNLOCKED_ROUND_REQUIREMENT = 1;
    static constexpr int POWERUPS_UNLOCKED_ROUND_REQUIREMENT = 1;
    static constexpr int COINS_UNLOCKED_ROUND_REQUIREMENT = 1;
    static constexpr int ACHIEVEMENTS_UNLOCKED_ROUND_REQUIREMENT = 1;
    static constexpr int DAILYREWARDS_UNLOCKED_ROUND_REQUIREMENT = 1;
    static constexpr int VARNO_MENU_UNLOCKED_ROUND_REQUIREMENT = 1;

    static constexpr std::string_view SCREENSHOT_FILENAME = "kraakelShot.png";
    static constexpr int DAILY_REWARD_HOUR = 0;           // hour of the day
    static constexpr int NOTIFICATION_HOUR = 9;           // hour of the day
    static constexpr int FRIDAY_REWARD_AMOUNT = 1500;     // coins
    static constexpr int VISIT_OUTSIDE_COIN_REWARD = 250; // coins
    static constexpr int REWARD_AMOUNT_FROM_AD = 25;      // coins

    static constexpr float DEFAULT_MULTIPLIER = 1.0f;
    static constexpr float MULTIPLIER_NO_COMBO = 1.0f;
    static constexpr float FRENZY_MULTIPLIER = 2.0f;
    static constexpr float MULTIPLIER_MEGA_COMBO = 2.0f;
    static constexpr float MULTIPLIER_EPIC_COMBO = 3.0f;
    static constexpr float FRENZY_BUILDUP_TIMEOUT = 3.3f; // seconds
    static constexpr float FRENZY_DURATION = 8.0f;        // seconds

    static constexpr std::string_view MAX_RANKING_STRING = "9999+";
    static constexpr std::string_view TWEET_HASHTAG = "#kraakel";
    static constexpr std::string_view TWEET_ACHIEVEMENT_START = "Woohoo! I'm ";
    static constexpr std::string_view TWEET_HIGHSCORE_START = "Woohoo! I scored ";
    static const std::string TWEET_ACHIEVEMENT_END;
    static const std::string TWEET_HIGHSCORE_END;

    static constexpr std::string_view EMAIL_FEEDBACK_ADDRESS = "rufus@kraakel.example";
    static constexpr std::string_view EMAIL_FEEDBACK_TITLE = "Dear Rufus";
    static constexpr std::string_view EMAIL_FEEDBACK_BODY = "";
    static constexpr std::string_view EMAIL_NOT_SETUP_ERROR_TITLE = "Wham!";
    static constexpr std::string_view EMAIL_NOT_SETUP_ERROR_MESSAGE = "Please set up your email account";
    static constexpr std::string_view EMAIL_NOT_SETUP_ERROR_ACCEPT = "Okay";
    static constexpr std::string_view EMAIL_FRIEND_TITLE = "Meet you at Kraakel leader boards?";
    static const std::string EMAIL_FRIEND_BODY;

    /// The character's name in capitals + "'S FRIDAY PARTY!".
    static const std::string NOTIFICATION_PARTYFRIDAY;
    static constexpr std::string_view REWARD_MESSAGE_APPSTORE = "THANKS FOR VISITING";
    static constexpr std::string_view REWARD_MESSAGE_YOUTUBE = "THANKS FOR VISITING";
    static constexpr std::string_view REWARD_MESSAGE_EMAIL = "THANKS!";

    // The countdown before a round: a start text, a middle text by game mode, a finishing text.
    static constexpr std::string_view COUNTDOWN_START_TEXT = "KRAAKEL";
    static constexpr std::string_view COUNTDOWN_START_TEXT_PRINTER_JAM = "DESTROY PRINTERS";
    static constexpr std::string_view COUNTDOWN_MIDDLE_TEXT_NORMAL = "MAKE HIGHSCORE";
    static constexpr std::string_view COUNTDOWN_MIDDLE_TEXT_ENDLESS = "NO TIME LIMIT";
    static constexpr std::string_view COUNTDOWN_MIDDLE_TEXT_CAR = "MAKE RECORD TIME";
    static constexpr std::string_view COUNTDOWN_MIDDLE_TEXT_POINTLESS = " JUST RELAX"; // the space is meant
    static constexpr std::string_view COUNTDOWN_CAR_START_TEXT =
        "START YOUR ENGINES"; // the Car mode never runs
    static constexpr std::string_view COUNTDOWN_FINISHING_TEXT = "GET READY";

    /// Every glyph of the big font, for looking at it.
    static constexpr std::string_view SYMBOLS_LARGE = "A B C D E F G H I J K L\n\n"
                                                      "M N O P Q R S T U V W X Y Z\n\n"
                                                      "1 2 3 4 5 6 7 8 9 0 . , - $\n\n"
                                                      ": ! ? + *";
    /// The text of tutorial lesson n is entry n - 1.
    static const std::vector<std::string> TUTORIALTEXT;

    static const engine::vec3 RIGHT_WING_TEXT_POSITION; // 2D-layer units
    static constexpr int FANFARE_INT_COINS = 3;
    static constexpr int FANFARE_INT_HIGHSCORE = 5;
    static constexpr int RICH_VALUE = 125; // coins in a round that earn the coin fanfare
    static constexpr int SCREEN_INT_MAIN = 0;
    static constexpr int SCREEN_INT_ACHIEVEMENTS = -1;
    static constexpr int SCREEN_INT_LEADERBOARDS = 1;
    // Queue priorities of floating effect texts; higher wins.
    static constexpr int EFFECT_PRIORITY_DEFAULT = 1;
    static constexpr int EFFECT_PRIORITY_COMBO = 2;
    static constexpr int EFFECT_PRIORITY_POWERUP = 3;
    static constexpr int TUTORIAL_FIRST = 1;
    static const engine::vec3 POSITION_SHOP_CONTAINER;              // 2D-layer units
    static const engine::vec3 POSITION_CONTAINER_BUTTON;            // 2D-layer units
    static constexpr int BOOST_TIME_ADDITION = 5;                   // seconds of the extra-time boost
    static constexpr float UPGRADE_EXTRA_DURATION_PER_LEVEL = 0.5f; // seconds per upgrade level
};
