/*
 * Checks what a KeyValueStore keeps between runs and how Stores holds two of them side by side.
 * Changes are made in memory and reach the file at a flush; the tests therefore write, flush and
 * open a second store on the same file, since reading from the first would not show what is on
 * disk. GoogleTest builds the fixture anew for each test, so each starts in its own folder without
 * a file.
 */
#include "TempFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Stores.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

class StoreOnDisk : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(StoreOnDisk, EveryTypeComesBackAfterFlushAndReopen) {
    // The length is given because a string made from the bare literal would end at the NUL.
    const std::string withNul("a\0b", 3);
    {
        KeyValueStore store(file);
        store.setInt("Coins", 1250);
        store.setInt("MinInt", std::numeric_limits<int>::min());
        store.setInt("MaxInt", std::numeric_limits<int>::max());
        store.setFloat("Volume", 0.1f);
        store.setFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.setFloat("Infinite", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a real number into NULL, so this value shows whether the
        // store brings it back all the same.
        store.setFloat("NotANumber", std::nanf(""));
        // Five thousand million does not fit in a 32-bit int, so it is kept as text and must come
        // back as text.
        store.setString("HighScore", "5000000000");
        store.setString("Empty", "");
        store.setString("Word", "Käsekuchen 🍰");
        store.setString("WithNul", withNul);
        store.setString("", "the empty key");
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore again(file);
    EXPECT_EQ(again.size(), 12u);
    EXPECT_EQ(again.getInt("Coins"), 1250);
    EXPECT_EQ(again.getInt("MinInt"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.getInt("MaxInt"), std::numeric_limits<int>::max());
    // Compared exactly, not nearly: the float must survive its way through the file bit for bit.
    EXPECT_EQ(again.getFloat("Volume"), 0.1f);
    EXPECT_EQ(again.getFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(again.getFloat("Infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(again.getFloat("NotANumber")));
    EXPECT_EQ(again.getString("HighScore"), "5000000000");
    EXPECT_TRUE(again.hasKey("Empty"));
    // The fallback would show if an empty string were taken for a missing one.
    EXPECT_EQ(again.getString("Empty", "missing"), "");
    EXPECT_EQ(again.getString("Word"), "Käsekuchen 🍰");
    EXPECT_EQ(again.getString("WithNul"), withNul);
    EXPECT_EQ(again.getString(""), "the empty key");
}

TEST_F(StoreOnDisk, ReadingAsAnotherTypeAnswersTheMissingValue) {
    KeyValueStore store(file);
    store.setInt("n", 7);
    store.setFloat("f", 2.5f);
    store.setString("s", "12");

    // Nothing is converted between types. Even the text "12" read as an int gives the fallback, 0
    // here, not 12.
    EXPECT_EQ(store.getFloat("n"), 0.0f);
    EXPECT_EQ(store.getString("n"), "");
    EXPECT_EQ(store.getInt("f"), 0);
    EXPECT_EQ(store.getString("f", "none"), "none");
    EXPECT_EQ(store.getInt("s"), 0);
    EXPECT_EQ(store.getFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.getInt("never written"), 0);
    EXPECT_EQ(store.getInt("never written", 42), 42);

    // Writing another type replaces the value, on disk too.
    store.setString("n", "seven");
    ASSERT_TRUE(store.flush());
    KeyValueStore again(file);
    // With the fallback -1 coming back, the old int is gone from the file and does not linger
    // beside the text.
    EXPECT_EQ(again.getInt("n", -1), -1);
    EXPECT_EQ(again.getString("n"), "seven");
}

TEST_F(StoreOnDisk, DeletionsReachTheFileAtTheNextFlush) {
    {
        KeyValueStore store(file);
        for (const char* key : {"a", "b", "c"})
            store.setInt(key, 1);
        ASSERT_TRUE(store.flush());
        store.deleteKey("b");
        // A deletion shows at once in memory, but counts as an unflushed change until the file has
        // it too.
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_TRUE(store.hasUnflushedChanges());
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasUnflushedChanges());
    }
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
        store.deleteAll();
        store.setInt("after", 2); // written after the delete-all: kept
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"after"}));
}

TEST_F(StoreOnDisk, UnflushedChangesNeverReachTheFile) {
    {
        KeyValueStore store(file);
        store.setInt("kept", 1);
        ASSERT_TRUE(store.flush());
        // The store goes away with these two changes pending, and closing it does not save them.
        store.setInt("kept", 2);
        store.setInt("lost", 3);
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_FALSE(store.hasKey("lost"));
}

TEST_F(StoreOnDisk, TwoCopiesOnOneFileAddTheirChangesInsteadOfWipingEachOther) {
    KeyValueStore first(file);
    KeyValueStore second(file);
    first.setInt("Coins", 10);
    second.setString("OutfitNow", "cape");
    // Both stores were opened before the file held anything, so neither has read the other's
    // values. Each flush may write just its own changes: saving the whole memory would lose Coins
    // at the second flush or OutfitNow at the third.
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());
    first.setInt("RoundCount", 3);
    ASSERT_TRUE(first.flush());

    KeyValueStore third(file);
    EXPECT_EQ(third.getInt("Coins"), 10);
    EXPECT_EQ(third.getString("OutfitNow"), "cape");
    EXPECT_EQ(third.getInt("RoundCount"), 3);
}

TEST(StoreInMemory, WorksWithoutAFileAndFlushesSucceed) {
    KeyValueStore store;
    store.setInt("boots", 1);
    EXPECT_EQ(store.getInt("boots"), 1);
    // With no file behind the store there is nothing to write, and that counts as success, so
    // callers need no special case.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.file().empty());
}

TEST(StoresAccessPoint, KeepsPreferencesAndEngineValuesApartInTheirOwnFiles) {
    TempFolder folder;
    // The access point can be used before `open`; until then it answers from a store without a
    // file.
    Stores::preferences().setInt("before open", 1); // in memory only, dropped by `open`
    Stores::open(folder.path());
    EXPECT_FALSE(Stores::preferences().hasKey("before open"));

    Stores::preferences().setInt("Coins", 5);
    Stores::engine().setInt("promoShown", 2);
    EXPECT_FALSE(Stores::engine().hasKey("Coins"));
    ASSERT_TRUE(Stores::flushAll());
    EXPECT_TRUE(std::filesystem::exists(folder / Stores::PreferencesFile));
    EXPECT_TRUE(std::filesystem::exists(folder / Stores::EngineFile));

    Stores::close();
    EXPECT_FALSE(Stores::isOpen());
    // Opening the same folder again drops the stores in memory, so the values below come from the
    // two files.
    Stores::open(folder.path());
    EXPECT_EQ(Stores::preferences().getInt("Coins"), 5);
    EXPECT_EQ(Stores::engine().getInt("promoShown"), 2);
    EXPECT_FALSE(Stores::preferences().hasKey("promoShown"));
}

} // namespace
