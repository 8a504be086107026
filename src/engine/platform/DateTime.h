/// A wall-clock date and time to the second, as the player's calendar shows it (local time, no
/// zone attached). Daily rewards and the daily word count days with it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;

    /// "YYYY-MM-DDTHH:MM:SS"; nothing when the text is not such a date or names no real day.
    static std::optional<DateTime> parse(std::string_view text);
    /// The date-time `seconds` after 1970-01-01T00:00:00 on the same calendar (no zone, no leap
    /// seconds); negative goes before it.
    static DateTime fromSeconds(int64_t seconds);

    /// Seconds since 1970-01-01T00:00:00 on this calendar; differences give elapsed seconds.
    int64_t toSeconds() const;
    DateTime plusSeconds(int64_t seconds) const { return fromSeconds(toSeconds() + seconds); }
    /// 0 Sunday .. 6 Saturday.
    int dayOfWeek() const;
    /// "YYYY-MM-DDTHH:MM:SS".
    std::string text() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

} // namespace engine
