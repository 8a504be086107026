// The clock texts of the round and of the daily word's time left.
#include "ui/text/NotificationTextParser.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(ClockText, RoundTimerShowsMinutesAndTwoDigitSeconds) {
    // The first pair fixes the element type for the bare braces after it. Minutes are not padded
    // but seconds are: 65 is 1 * 60 + 5 and reads 1:05, while 600 reads 10:00. A time below zero
    // reads as 0:00.
    for (const auto& [seconds, text] : {std::pair{65, "1:05"},
                                        {60, "1:00"},
                                        {59, "0:59"},
                                        {9, "0:09"},
                                        {0, "0:00"},
                                        {600, "10:00"},
                                        {-4, "0:00"}})
        EXPECT_EQ(NotificationTextParser::parseTimerString(seconds), text) << seconds;
}

TEST(ClockText, TimeLeftShowsHoursOfTheDayMinutesAndSeconds) {
    // Whole days are dropped, so 26 hours leave 26 - 24 = 2 and read 02:00:00, and a span below
    // zero reads as all zeros. The first pair makes the element type seconds; the last span is
    // counted in minutes and converts without loss.
    for (const auto& [span, text] : {std::pair{hours(3) + minutes(4) + seconds(5), "03:04:05"},
                                     {hours(26) + seconds(0), "02:00:00"},
                                     {hours(23) + minutes(59) + seconds(59), "23:59:59"},
                                     {seconds(0) + hours(0), "00:00:00"},
                                     {-minutes(5) + hours(0), "00:00:00"}})
        EXPECT_EQ(NotificationTextParser::parseTimeLeftFull(duration_cast<seconds>(span)), text);
    const std::string first = NotificationTextParser::parseTimerString(65);
    const std::string second = NotificationTextParser::parseTimerString(7);
    EXPECT_EQ(first, "1:05") << "each text is its own copy";
    EXPECT_EQ(second, "0:07");
}

} // namespace
