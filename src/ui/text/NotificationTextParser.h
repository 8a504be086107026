/// Short clock texts: the round clock ("1:05") and the time left of a day ("03:04:05").
#pragma once

#include <chrono>
#include <string>

class NotificationTextParser {
public:
    static constexpr char DELIMITER = ':';

    /// Hours (whole days left out), minutes and seconds of the span, two digits each; a negative
    /// span reads 00:00:00.
    static std::string parseTimeLeftFull(std::chrono::seconds timeLeft);
    /// Minutes without a leading zero, then two-digit seconds: 65 -> "1:05". Negative seconds
    /// read as 0.
    static std::string parseTimerString(int timerSeconds);

private:
    /// Two digits at least; 0 or less is written "00".
    static void appendInt(std::string& into, long long value);
};
