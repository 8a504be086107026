/*
 * Builds the shared texts that are pieced together from other constants, plus a few lists and
 * positions. The texts are assembled during start-up, so a static initializer in another source
 * file must not count on them being ready. The string_view constants they draw on are compile-time
 * values and can be used at any point.
 */
#include "core/persistence/Constants.h"

#include <cctype>

namespace {

std::string upper(std::string_view text) {
    std::string capitals(text);
    // toupper is only defined for unsigned char values and EOF, so a char that may be negative is
    // cast first.
    for (char& c : capitals)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return capitals;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string whole;
    for (std::string_view part : parts)
        whole += part;
    return whole;
}

} // namespace

const std::string Constants::TWEET_ACHIEVEMENT_END =
    joined({" in Kraakel! ", GAME_APPSTORE_URL_SHORT, " #kraakel"});
const std::string Constants::TWEET_HIGHSCORE_END =
    joined({" in Kraakel! Can you beat that? ", GAME_APPSTORE_URL_SHORT, " #kraakel"});
const std::string Constants::EMAIL_FRIEND_BODY = joined(
    {"Let's see who smashes more! A round of Kraakel takes one minute and the game is free to download: ",
     GAME_ITUNES_WEB_URL,
     "\n\nHad a bad day? Break desks, lockers and copiers with bats, brooms and worse."});
const std::string Constants::NOTIFICATION_PARTYFRIDAY = upper(CHARACTER_NAME) + "'S FRIDAY PARTY!";
const std::vector<std::string> Constants::TUTORIALTEXT{"SMASH STUFF"};
const engine::vec3 Constants::RIGHT_WING_TEXT_POSITION{290, -15, 0};
const engine::vec3 Constants::POSITION_SHOP_CONTAINER{2, -235, 0};
const engine::vec3 Constants::POSITION_CONTAINER_BUTTON{0, -281, 0};
