/*
 * Formats counts of seconds as clock text in one static string, which builder() empties before
 * each use. The public functions return copies, so earlier results stay intact, but calls must not
 * overlap on different threads.
 */
#include "ui/text/NotificationTextParser.h"

#include <algorithm>

namespace {

constexpr std::size_t BuilderCapacity = 11; // "hh:mm:ss" and then some

std::string& builder() {
    // One builder for every formatting: the round clock is rebuilt each second.
    static std::string text = [] {
        std::string s;
        s.reserve(BuilderCapacity);
        return s;
    }();
    text.clear();
    return text;
}

} // namespace

void NotificationTextParser::appendInt(std::string& into, long long value) {
    // The % operator keeps the sign in C++, so the negative remainders of a negative span land
    // here too.
    if (value <= 0) {
        into += "00";
        return;
    }
    if (value <= 9) into += '0';
    into += std::to_string(value);
}

std::string NotificationTextParser::parseTimeLeftFull(std::chrono::seconds timeLeft) {
    const long long total = timeLeft.count();
    std::string& text = builder();
    // 90000 seconds are 25 hours, and 25 % 24 writes "01".
    appendInt(text, total / 3600 % 24);
    text += DELIMITER;
    appendInt(text, total / 60 % 60);
    text += DELIMITER;
    appendInt(text, total % 60);
    return text;
}

std::string NotificationTextParser::parseTimerString(int timerSeconds) {
    const int seconds = std::max(timerSeconds, 0);
    std::string& text = builder();
    text += std::to_string(seconds / 60);
    text += DELIMITER;
    if (seconds % 60 <= 9) text += '0';
    text += std::to_string(seconds % 60);
    return text;
}
