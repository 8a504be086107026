// The daily word: the first word, a new word each day, letters spawned one at a time in rooms
// past the first, the reward by streak and the streak's breaks, and damaged stored values, all
// on an injected wall clock.
#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/platform/Device.h"
#include "progression/ProgressionComponents.h"
#include "progression/daily/DailyChallengeModule.h"
#include "round/powerups/SpawnQueue.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

// Drives the daily challenge module by events alone, with the clock set by hand. The fixture
// writes a four-word list and a round count to the store, then start() sets the time, builds the
// controller and waits for the first menu. From there comeBack() moves to another day,
// collectWord() plays a whole word, and queued() and streak() read the results from the spawn
// queue and the save store. The order matters: stored values and word lists are put in place
// before start(), and a later clock change shows up in the module only once an event or a query
// reaches it.
const std::vector<std::string> Words{"CHALK", "DESK", "RULER", "GLOBE"};

class DailyChallengeTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerMissionComponents();
        std::string list =
            "object: DailyChallengeStringData\ncomponents:\n  - DailyChallengeStringContainer:\n"
            "      challenges: [";
        // The comma goes before each word but the first, which gives the YAML flow list [CHALK,
        // DESK, RULER, GLOBE].
        for (size_t i = 0; i < Words.size(); ++i)
            list += (i ? ", " : "") + Words[i];
        write("DailyChallenges/DailyChallengeStringData.yaml", list + "]\n");
        SaveManager::saveValue("RoundCount", 3);
    }

    /// The game up to the menu on `when`.
    void start(DateTime when) {
        // The clock is set before the controller exists, so the module's first look at the date
        // already sees `when`.
        engine::Device::startClock(when);
        makeController();
        probe("probe");
        ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0);
        // Installed after the first menu, so coins paid on the way there are not recorded. The
        // filter is the payload type alone: an event of another kind that carries coins would be
        // counted too.
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* coins = e.payload<CoinPEventObject>()) paid.push_back(coins->coinCount);
        };
    }
    static coretest::ProbeModule& theProbe() {
        return *Kelvane::instance()->findModule<coretest::ProbeModule>();
    }
    static DailyChallengeModule& daily() { return *DailyChallengeModule::instance(); }
    static void send(PEvent e) { Kelvane::dispatchEvent(PEventObject{e}); }
    /// The next day at the given hour, and the renewal check of entering the menu.
    static void comeBack(DateTime when) {
        engine::Device::startClock(when);
        send(PEvent::EnterMenu);
    }
    static void collectWord() {
        // The length is read once, before the first event, because the words differ in length:
        // CHALK needs five letters, DESK four.
        const size_t letters = daily().word().size();
        for (size_t i = 0; i < letters; ++i)
            send(PEvent::LetterCollected);
    }
    static int streak() { return SaveManager::loadValueInt("dc_cumulative"); }
    /// Letters queued for the rooms since the last call.
    static int queued() {
        // Counting empties the queue, so a second call with no spawn in between returns 0. Code
        // that wants a fresh count calls this first and drops the result.
        int n = 0;
        while (SpawnQueue::getNext())
            ++n;
        return n;
    }

    std::vector<int> paid;
};

// A day is 864,000,000,000 ticks, so 1970 lies 719,162 days after the origin. A time of day must
// survive the round trip to the second, and a count below zero or past the calendar's range falls
// back to the origin.
TEST_F(DailyChallengeTest, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DailyChallengeModule::toTicks({1, 1, 1}), 0);
    EXPECT_EQ(DailyChallengeModule::toTicks({1970, 1, 1}), 621'355'968'000'000'000);
    EXPECT_EQ(DailyChallengeModule::toTicks({2026, 12, 29}), 639'340'992'000'000'000);
    const DateTime late{2031, 7, 14, 18, 5, 9};
    EXPECT_EQ(DailyChallengeModule::fromTicks(DailyChallengeModule::toTicks(late)), late);
    for (int64_t outOfRange : {int64_t{-1}, std::numeric_limits<int64_t>::max()})
        EXPECT_EQ(DailyChallengeModule::fromTicks(outOfRange), (DateTime{1, 1, 1})) << outOfRange;
}

TEST_F(DailyChallengeTest, TheFirstStartDrawsAnIndexAndTheWordAfterIt) {
    start({2026, 12, 29, 15, 30, 0});
    const int index = SaveManager::loadValueInt("dc_rand");
    EXPECT_GE(index, 2) << "drawn from 1 to 99, then one more for the first word";
    EXPECT_LE(index, 100);
    // The index runs past the list and wraps: 5 % 4 = 1 gives DESK, 100 % 4 = 0 gives CHALK.
    EXPECT_EQ(daily().word(), Words[static_cast<size_t>(index) % Words.size()]);
    EXPECT_EQ(SaveManager::loadValueString("dc_word"), daily().word());
    EXPECT_EQ(SaveManager::loadValueInt("daily_collected"), 0);
    // The start was at 15:30, so this also shows that the time of day is cut off before the date
    // is stored.
    EXPECT_EQ(SaveManager::loadValueLong("daily_date"), 639'340'992'000'000'000) << "today's midnight";
    EXPECT_EQ(streak(), 0);
}

TEST_F(DailyChallengeTest, OneLetterIsOutAtATimeFromTheSecondRoomOn) {
    start({2026, 12, 29, 10, 0, 0});
    send(PEvent::EnterGame);
    // Throws away whatever the start of the round queued, so the counts below belong to the rooms
    // alone.
    queued();
    Room::roomEnteredEvent.raise(1);
    EXPECT_EQ(queued(), 0) << "the first room gets no letter";
    Room::roomEnteredEvent.raise(2);
    EXPECT_EQ(queued(), 1);
    Room::roomEnteredEvent.raise(3);
    EXPECT_EQ(queued(), 0) << "the letter still lies in room 2";
    // Both events are sent before the next room: the letter is taken, which moves the word on, and
    // it is gone from its room. The first letter then counts as completed and the second is due.
    send(PEvent::LetterCollected);
    send(PEvent::OldLetterRemoved);
    Room::roomEnteredEvent.raise(4);
    EXPECT_EQ(queued(), 1);
    EXPECT_EQ(daily().getCompletedLetters(), daily().word().substr(0, 1));
    send(PEvent::ExitGame); // the second letter was left lying
    Room::roomEnteredEvent.raise(2);
    EXPECT_EQ(queued(), 1) << "the next round spawns it again";
    EXPECT_EQ(daily().getNextLetter(), daily().word().substr(1, 1));
}

TEST_F(DailyChallengeTest, TheRewardGrowsWithTheStreakAndAMissedDayBreaksIt) {
    start({2026, 12, 1, 9, 0, 0});
    // A hundred more for each day of the streak up to the fifth, then level: day 5 and day 6 both
    // pay 500.
    const int expected[] = {100, 200, 300, 400, 500, 500};
    for (int day = 0; day < 6; ++day) {
        // The first pass returns on the day of the start, eleven hours later, so it plays the word
        // already drawn. The other five passes each cross one midnight.
        comeBack({2026, 12, 1 + day, 20, 0, 0});
        collectWord();
        EXPECT_EQ(streak(), day + 1);
        // Guards paid.back(), which is undefined on an empty vector.
        ASSERT_FALSE(paid.empty());
        EXPECT_EQ(paid.back(), expected[day]) << "day " << day + 1;
    }
    send(PEvent::LetterCollected);
    // Six payments in six days also shows that each word paid just once.
    EXPECT_EQ(paid.size(), 6u) << "a completed word takes no more letters";

    comeBack({2026, 12, 8, 9, 0, 0}); // the 7th passed without play
    EXPECT_EQ(streak(), 0);
    collectWord();
    EXPECT_EQ(paid.back(), 100);
}

TEST_F(DailyChallengeTest, AWordUnfinishedAtTheEndOfItsDayBreaksTheStreakAndIsReplaced) {
    start({2026, 12, 1, 9, 0, 0});
    collectWord();
    comeBack({2026, 12, 2, 9, 0, 0});
    const std::string second = daily().word();
    send(PEvent::LetterCollected);
    EXPECT_EQ(streak(), 1);
    // One second past midnight is enough. The second day's word had one letter taken and each word
    // has at least four, so it counts as unfinished.
    comeBack({2026, 12, 3, 0, 0, 1});
    EXPECT_EQ(streak(), 0);
    EXPECT_EQ(SaveManager::loadValueInt("daily_collected"), 0);
    // This holds whatever index was drawn, because the index moves on by one and no two entries of
    // the list are equal.
    EXPECT_NE(daily().word(), second);
}

TEST_F(DailyChallengeTest, TimeLeftRunsToMidnightAndRenewsTheWordAfterIt) {
    start({2026, 12, 29, 18, 0, 0});
    EXPECT_EQ(daily().challengeLeft(), 6 * 3600);
    const std::string first = daily().word();
    // Only the clock moves and no event is sent, so the renewal must come from asking the module.
    // The time left is 86,400 - 30 = 86,370 seconds.
    engine::Device::startClock({2026, 12, 30, 0, 0, 30});
    EXPECT_EQ(daily().challengeLeft(), 24 * 3600 - 30);
    EXPECT_NE(daily().word(), first);
}

// One stored value to spoil. The number, when set, wins and the text is ignored, so a key can be
// damaged either in its own type or with text.
struct Damage {
    const char* key;
    std::string text; // stored as text when `number` is unset
    std::optional<int> number;
};

class DamagedDailyStore : public DailyChallengeTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDailyStore, NeverCrashesAndDrawsTheDaysWordAnew) {
    // Together these are a sound word in progress: DESK with one letter taken on the very day the
    // clock will show. The parameter then spoils one of the four, so a collected count of 0 below
    // shows that a single bad value discards the progress.
    SaveManager::saveValue("dc_word", "DESK");
    SaveManager::saveValue("daily_collected", 1);
    SaveManager::saveValue("daily_date", DailyChallengeModule::toTicks({2026, 12, 29}));
    SaveManager::saveValue("dc_rand", 5);
    const Damage& d = GetParam();
    if (d.number)
        SaveManager::saveValue(d.key, *d.number);
    else
        SaveManager::saveValue(d.key, d.text);
    start({2026, 12, 29, 12, 0, 0});
    // The words are distinct, so a count of 1 means the word comes from the list. A kept CH4LK
    // would give 0.
    EXPECT_EQ(std::count(Words.begin(), Words.end(), daily().word()), 1);
    EXPECT_EQ(daily().collectedCount(), 0);
    EXPECT_EQ(SaveManager::loadValueLong("daily_date"), DailyChallengeModule::toTicks({2026, 12, 29}));
    EXPECT_GT(SaveManager::loadValueInt("dc_rand"), 0);
    send(PEvent::EnterGame);
    Room::roomEnteredEvent.raise(2);
    // The renewed word must be playable too: a letter is queued in room 2, and it is the word's
    // first.
    EXPECT_EQ(queued(), 1);
    EXPECT_EQ(daily().getNextLetter(), daily().word().substr(0, 1));
}

// Covers a digit in the word, bytes outside ASCII, counts beyond either end of a word, dates
// beyond either end of the calendar and a negative index. The second word's hex escape ends at the
// P only because P is no hex digit; a letter from A to F there would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Values, DamagedDailyStore,
                         ::testing::Values(Damage{"dc_word", "CH4LK", {}},
                                           Damage{"dc_word", "\xC3\x84PFEL", {}},
                                           Damage{"daily_collected", "", 99},
                                           Damage{"daily_collected", "", -3}, Damage{"daily_date", "-5", {}},
                                           Damage{"daily_date", "9223372036854775807", {}},
                                           Damage{"dc_rand", "", -7}));

TEST_F(DailyChallengeTest, AListEntryWithACharacterThatHasNoLetterIsPassedOver) {
    write("DailyChallenges/DailyChallengeStringData.yaml",
          "object: DailyChallengeStringData\ncomponents:\n  - DailyChallengeStringContainer:\n"
          "      challenges: [\"GL0BE\", \"STOOL\"]\n");
    // The index is raised before use: 1 + 1 = 2, and 2 % 2 = 0 picks GL0BE. Its zero is a digit,
    // so the draw goes on to STOOL.
    SaveManager::saveValue("dc_rand", 1); // the next word is entry 0
    start({2026, 12, 29, 12, 0, 0});
    EXPECT_EQ(daily().word(), "STOOL");
}

} // namespace
