/*
 * Checks calendar arithmetic in DateTime and the facts Device holds for the whole program: clock,
 * memory size, platform and data folder. Those facts are static, so a value set in one test stays
 * set for the code after it; the clock and facts tests call Device::reset in the middle and then
 * check that the real values are back.
 */
#include "engine/platform/Device.h"

#include "TempFolder.h"
#include "engine/platform/DateTime.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DateTime, ReadsAndWritesTheScriptFormatAndRefusesImpossibleDays) {
    const auto leapDay = DateTime::parse("2024-02-29T23:59:58");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(*leapDay, (DateTime{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(leapDay->text(), "2024-02-29T23:59:58");

    // Each entry breaks one rule: 2023 has no leap day, there is no month 13, April has 30 days,
    // hours end at 23, a T must part date and time, and the month needs two digits.
    for (const char* wrong :
         {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-04-31T00:00:00", "2024-01-01T24:00:00",
          "2024-01-01 12:00:00", "2024-1-01T12:00:00", "", "tomorrow"})
        EXPECT_FALSE(DateTime::parse(wrong)) << wrong;
}

TEST(DateTime, CountsSecondsAndWeekdaysAcrossMonthsYearsAndLeapDays) {
    struct Case {
        DateTime from;
        int64_t seconds;
        DateTime to;
        int weekdayOfTo; // 0 Sunday
    };
    // The last row steps back over 1970: second -1 must become 23:59:59 of the day before, so the
    // division into days has to round down, not towards zero.
    const Case cases[] = {
        {{2024, 2, 28, 23, 59, 59}, 1, {2024, 2, 29, 0, 0, 0}, 4},
        {{2023, 2, 28, 23, 59, 59}, 1, {2023, 3, 1, 0, 0, 0}, 3},
        {{2023, 12, 31, 23, 0, 0}, 3600, {2024, 1, 1, 0, 0, 0}, 1},
        {{2024, 3, 1, 9, 0, 0}, 7 * 86400, {2024, 3, 8, 9, 0, 0}, 5},
        {{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.plusSeconds(c.seconds), c.to) << c.from.text();
        EXPECT_EQ(c.to.toSeconds() - c.from.toSeconds(), c.seconds) << c.from.text();
        EXPECT_EQ(c.to.dayOfWeek(), c.weekdayOfTo) << c.to.text();
    }
    EXPECT_LT((DateTime{2024, 3, 1, 0, 0, 0}), (DateTime{2024, 3, 1, 0, 0, 1}));
}

TEST(DeviceClock, StartedClockMovesOnlyWithTheFramesAndAddsUpTheirFractions) {
    Device::startClock({2024, 3, 1, 23, 59, 59});
    EXPECT_EQ(Device::now(), (DateTime{2024, 3, 1, 23, 59, 59}));
    // 59 frames of 1/60 s add up to about 0.983 s, so the fraction has to be carried between
    // calls; the 60th completes the second and rolls the date over.
    for (int frame = 0; frame < 59; ++frame)
        Device::advanceClock(1.0 / 60.0);
    EXPECT_EQ(Device::now().second, 59) << "59 frames are not yet a second";
    Device::advanceClock(1.0 / 60.0);
    EXPECT_EQ(Device::now(), (DateTime{2024, 3, 2, 0, 0, 0}));

    Device::reset();
    const DateTime real = Device::now();
    Device::advanceClock(86400); // the real clock is not moved by hand
    // Up to two seconds may really pass between the two readings; a clock moved by hand would be
    // off by 86400.
    EXPECT_LE(Device::now().toSeconds() - real.toSeconds(), 2);
}

TEST(Device, FactsCanBeSetForTheDriveTool) {
    EXPECT_GT(Device::memoryMB(), 0);
    Device::setMemoryMB(512);
    EXPECT_EQ(Device::memoryMB(), 512);

    EXPECT_EQ(Device::platform(), PlatformKind::Desktop);
    EXPECT_EQ(Device::platformName(), "desktop");
    Device::setPlatform(*Device::platformFromName("android"));
    EXPECT_EQ(Device::platform(), PlatformKind::Android);
    EXPECT_EQ(Device::platformName(), "android");
    EXPECT_FALSE(Device::platformFromName("ios"));

    Device::reset();
    EXPECT_NE(Device::memoryMB(), 512);
    EXPECT_EQ(Device::platform(), PlatformKind::Desktop);
}

TEST(Device, DataFolderIsTheSystemsFolderForTheGameUnlessSet) {
    TempFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const auto folder = Device::dataFolder();
    // The empty last part gives the path a trailing separator, and path comparison counts it.
    EXPECT_EQ(folder, home.path() / "Kraakel" / "kraakel" / "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    Device::setDataFolder(home / "saves" / "one");
    EXPECT_EQ(Device::dataFolder(), home / "saves" / "one");
    EXPECT_TRUE(std::filesystem::is_directory(home / "saves" / "one"));
}

} // namespace
