/// The names of the stored keys, spelled as they stand ("AcessoryName", "TutorialsRewarder"),
/// and the keys of a boost or an upgrade. Each line says how the value is stored.
#pragma once

#include "core/persistence/BoostType.h"
#include "core/persistence/PowerupType.h"

#include <optional>
#include <string_view>

class DataKeys {
public:
    static constexpr std::string_view HIGHSCORE = "HighScore";       // 64-bit: best score
    static constexpr std::string_view COINS = "Coins";               // int: coin balance
    static constexpr std::string_view AUDIO_MUTED = "AudioMute";     // bool
    static constexpr std::string_view LAST_GAME_SCORE = "LastScore"; // 64-bit
    static constexpr std::string_view LAST_GAME_COINS = "LastCoins"; // int
    static constexpr std::string_view ROUND_COUNT = "RoundCount";    // int: +1 per round; 0 = never played
    static constexpr std::string_view TOTAL_COINS_COLLECTED = "TotalCoins"; // int: only ever increased
    static constexpr std::string_view LAST_VISIT_TIME = "LastRewardTime";   // text: a date
    static constexpr std::string_view EARLIEST_REWARDABLE_RETURN_TIME = "NextRewardTime"; // text: a date
    static constexpr std::string_view CONSECUTIVE_DAYS_PLAYED = "DaysInARow";             // int
    static constexpr std::string_view TUTORIALS_COMPLETE_REWARDED = "TutorialsRewarder";  // bool
    static constexpr std::string_view ALL_POWERUPS_UNLOCKED = "AllPowerUpsUnlocked";      // not used
    static constexpr std::string_view SELECTED_ACCESSORY = "AcessoryName";                // text
    static constexpr std::string_view LOGIN_REWARD_RECEIVED = "fbLoginOneTime";           // bool
    static constexpr std::string_view BOOT_COUNT = "boots";                // int: launches; never read
    static constexpr std::string_view DAILY_CHALLENGE_DATE = "daily_date"; // 64-bit: date-time ticks
    static constexpr std::string_view DAILY_CHALLENGE_COLLECTED = "daily_collected"; // int: letters
    static constexpr std::string_view DAILY_CHALLENGE_RANDOM_ROOT = "dc_rand";       // int: word index
    static constexpr std::string_view DAILY_CHALLENGE_WORD = "dc_word";              // text
    static constexpr std::string_view DAILY_CHALLENGE_CUMULATIVE_COUNT =
        "dc_cumulative";                                                          // int: days in a row
    static constexpr std::string_view BOOST_ENDBLAST = "endBlast";                // int: boost state
    static constexpr std::string_view BOOST_ADDTIME = "addTime";                  // int
    static constexpr std::string_view BOOST_SCOREMULTIPLIER = "scoreMultiplier";  // int
    static constexpr std::string_view BOOST_USES_ENDBLAST = "bEndTotal";          // int: uses owned
    static constexpr std::string_view BOOST_USES_ADDTIME = "bTimeTotal";          // int
    static constexpr std::string_view BOOST_USES_SCOREMULTIPLIER = "bScoreTotal"; // int
    static constexpr std::string_view UPGRADE_MAGNET = "PowMagnet";               // int: upgrade level
    static constexpr std::string_view UPGRADE_DISCO = "PowDisco";
    static constexpr std::string_view UPGRADE_SPEED = "PowSpeed";
    static constexpr std::string_view UPGRADE_FREEZE = "PowFreeze";
    static constexpr std::string_view UPGRADE_TIME = "PowTime";
    static constexpr std::string_view MISSIONSETS_COMPLETED = "SetsCompleted";       // int
    static constexpr std::string_view MISSIONSET_SERIALIZED_STATE = "MissionData";   // text
    static constexpr std::string_view WEAPON_DATA_SERIALIZED = "weapondata";         // text
    static constexpr std::string_view MISSION_BUG_APOLOGY_GIFTED = "MissionBugGift"; // bool
    static constexpr std::string_view OUTFITS_UNLOCKED = "Outfits";                  // text
    static constexpr std::string_view OUTFIT_SELECTED = "OutfitNow";                 // int
    static constexpr std::string_view TARGET_OPTIMIZE_TIER =
        "opt"; // int: tier chosen by the player; 0 = automatic
    /// Not a stored key: the common start of achievement ids. Not used.
    static constexpr std::string_view ACHIEVEMENT_ID_COMMON_PREFIX = "varno.kraakel.achievement";

    /// "endBlast", "addTime" or "scoreMultiplier"; none for a boost without a stored state.
    static std::optional<std::string_view> getKeyForBoostState(BoostType _boost);
    /// "bEndTotal", "bTimeTotal" or "bScoreTotal"; none for a boost without uses.
    static std::optional<std::string_view> getKeyForBoostUsesCount(BoostType _boost);
    /// The level key of an upgradable power-up; none for Size.
    static std::optional<std::string_view> getKeyForUpgrade(PowerupType _upgrade);
    /// The stored "SetsCompleted" + 1, and 1 while that is 0 or less.
    static int getCurrentMissionSet();
};
