// Saved values: the encodings of each type, the missing values, the mended overflow and the
// keys of boosts and upgrades.
#include "core/persistence/SaveManager.h"

#include "core/persistence/Constants.h"
#include "core/persistence/DataKeys.h"
#include "engine/platform/Stores.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The store behind SaveManager, used to look at raw encodings and to plant raw text. No fixture
// here resets it, so a test that needs a missing key must use one that the tests before it leave
// alone.
auto& store() {
    return engine::Stores::preferences();
}

TEST(SavedValues, EachTypeKeepsItsEncoding) {
    // Five billion doesn't fit in 32 bits, so a narrowing anywhere on the way to the store or back
    // would show.
    SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{5'000'000'000});
    EXPECT_EQ(store().getString("HighScore"), "5000000000") << "64-bit values are decimal text";
    EXPECT_EQ(SaveManager::loadValueLong(DataKeys::HIGHSCORE), 5'000'000'000);
    SaveManager::saveValue(DataKeys::AUDIO_MUTED, true);
    EXPECT_EQ(store().getInt("AudioMute"), 1);
    EXPECT_TRUE(SaveManager::loadValueBool(DataKeys::AUDIO_MUTED));
    // A plain int literal takes the int encoding, which the bool reader shares.
    SaveManager::saveValue("flag", 2);
    EXPECT_TRUE(SaveManager::loadValueBool("flag")) << "any int above 0 is true";
    SaveManager::saveValue("flag", -1);
    EXPECT_FALSE(SaveManager::loadValueBool("flag"));
    // In overload resolution a string literal converts to bool sooner than to std::string, so
    // reading the name back also shows that the text encoding was chosen.
    SaveManager::saveValue("name", "Rufus");
    EXPECT_EQ(SaveManager::loadValueString("name"), "Rufus");
    SaveManager::saveValue("speed", 1.5f);
    EXPECT_EQ(SaveManager::loadValueFloat("speed"), 1.5f);
}

TEST(SavedValues, MissingUnreadableAndMistypedKeysReadAsTheMissingValue) {
    EXPECT_EQ(SaveManager::loadValueLong("never"), 0);
    EXPECT_EQ(SaveManager::loadValueInt("never"), 0);
    EXPECT_FALSE(SaveManager::loadValueBool("never"));
    EXPECT_EQ(SaveManager::loadValueString("never"), "");
    // The whole text must be a decimal number that fits in 64 bits. "12abc" gives 0 and not 12, a
    // leading space or a fraction is refused, and the twenty nines are above the largest value of
    // about 9.2e18.
    for (const char* text : {"", "12abc", "abc", " 12", "99999999999999999999", "1.5"}) {
        store().setString("daily_date", text);
        EXPECT_EQ(SaveManager::loadValueLong("daily_date"), 0) << "'" << text << "'";
    }
    store().setString("negative", "-42");
    EXPECT_EQ(SaveManager::loadValueLong("negative"), -42);
    // Values are kept by type: the 12 stored as an int isn't converted for the 64-bit, text or
    // float readers, which each answer as for a missing key.
    SaveManager::saveValue("Coins", 12);
    EXPECT_EQ(SaveManager::loadValueLong("Coins"), 0) << "an int key read as a 64-bit one";
    EXPECT_EQ(SaveManager::loadValueString("Coins"), "");
    EXPECT_EQ(SaveManager::loadValueFloat("Coins"), 0.0f);
    SaveManager::saveValue("fbLoginOneTime", true);
    EXPECT_EQ(SaveManager::loadValueInt("fbLoginOneTime"), 1) << "the bool encoding reads as an int";
}

TEST(SavedValues, AddingAndSubtractingSaturateAtTheEndsOfTheIntRange) {
    SaveManager::addToValue("boots", 1);
    EXPECT_EQ(SaveManager::loadValueInt("boots"), 1) << "a missing key counts from 0";
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Starting 5 below the top and adding 10 would pass it by 5, so the sum stops at the top; the
    // subtraction below mirrors this at the bottom.
    SaveManager::saveValue("Coins", most - 5);
    SaveManager::addToValue("Coins", 10);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), most);
    SaveManager::saveValue("Coins", least + 5);
    SaveManager::subtractFromValue("Coins", 10);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), least);
    SaveManager::saveValue("Coins", 0);
    // The exact result, 2147483648, is one more than the largest int, and negating the least int
    // can't be done in int at all.
    SaveManager::subtractFromValue("Coins", least);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), most) << "0 minus the least int does not wrap to itself";
    // From a missing key: 0 + 0.25 - 1 = -0.75. These fractions are exact in binary, so comparing
    // for equality is sound.
    SaveManager::addToValue("seconds", 0.25f);
    SaveManager::subtractFromValue("seconds", 1.0f);
    EXPECT_EQ(SaveManager::loadValueFloat("seconds"), -0.75f);
}

TEST(SavedValues, DeletingAllDataEmptiesTheStore) {
    SaveManager::saveValue("Coins", 3);
    SaveManager::deleteAllData();
    // Covers what earlier tests left in the store as well as the key saved here.
    EXPECT_EQ(store().size(), 0u);
}

TEST(DataKeyNames, BoostsUpgradesAndTheMissionSet) {
    EXPECT_EQ(DataKeys::getKeyForBoostState(BoostType::EndBlast), "endBlast");
    EXPECT_EQ(DataKeys::getKeyForBoostState(BoostType::ExtraMultiplier), "scoreMultiplier");
    // A type without a stored key answers nullopt, so callers must check before they use the
    // result as a key.
    EXPECT_EQ(DataKeys::getKeyForBoostState(BoostType::CoinMagnet), std::nullopt);
    EXPECT_EQ(DataKeys::getKeyForBoostUsesCount(BoostType::ExtraTime), "bTimeTotal");
    EXPECT_EQ(DataKeys::getKeyForBoostUsesCount(BoostType::CoinMagnet), std::nullopt);
    EXPECT_EQ(DataKeys::getKeyForUpgrade(PowerupType::ExtraTime), "PowTime");
    EXPECT_EQ(DataKeys::getKeyForUpgrade(PowerupType::Magnet), "PowMagnet");
    EXPECT_EQ(DataKeys::getKeyForUpgrade(PowerupType::Size), std::nullopt);
    // The current set is one past the completed ones: none gives 1 and 3 gives 4, while a stored
    // -2 still gives 1 and not -1. This first check needs the key to be unset.
    EXPECT_EQ(DataKeys::getCurrentMissionSet(), 1);
    SaveManager::saveValue(DataKeys::MISSIONSETS_COMPLETED, 3);
    EXPECT_EQ(DataKeys::getCurrentMissionSet(), 4);
    SaveManager::saveValue(DataKeys::MISSIONSETS_COMPLETED, -2);
    EXPECT_EQ(DataKeys::getCurrentMissionSet(), 1);
}

TEST(SharedConstants, TextsBuiltAtFirstUse) {
    EXPECT_EQ(Constants::NOTIFICATION_PARTYFRIDAY, "RUFUS'S FRIDAY PARTY!");
    // Tutorial numbers count from 1 and the list from 0, hence the -1.
    EXPECT_EQ(Constants::TUTORIALTEXT.at(Constants::TUTORIAL_FIRST - 1), "SMASH STUFF");
    EXPECT_EQ(Constants::TWEET_HIGHSCORE_END.substr(0, 32), " in Kraakel! Can you beat that? ");
    EXPECT_TRUE(Constants::TWEET_HIGHSCORE_END.ends_with(" #kraakel"));
    EXPECT_EQ(Constants::COUNTDOWN_MIDDLE_TEXT_POINTLESS, " JUST RELAX");
}

} // namespace
