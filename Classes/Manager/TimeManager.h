#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include "ember/Node.h"

/// Date and time texts in local time, and times as seconds since 1970. Every reading of "now"
/// goes through the manager's clock, which tests may replace.
class TimeManager : public ember::Node {
public:
    /// strftime / strptime formats.
    struct formatList {
        static constexpr const char* DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr const char* DATETIME = "%H:%M";
        static constexpr const char* DATETIMECELL = "%m/%d(%w)";
        static constexpr const char* TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };
    /// The text buffer's size; a formatted time holds at most one character less.
    static constexpr std::size_t BUFFER_SIZE = 255;
    /// Where "now" comes from: seconds since 1970.
    using Clock = std::function<std::time_t()>;

    /// The single manager, created on first use and never released.
    static TimeManager* getInstance();
    /// A new manager, released at the end of the frame unless retained.
    static TimeManager* create();

    /// Now, in local time, formatted; "" (logged) when the text does not fit the buffer.
    std::string getCurrentTime(const std::string& format);
    /// A time in seconds since 1970, in local time, formatted; "" (logged) when it does not fit.
    std::string toString(std::time_t seconds, const std::string& format);
    /// The local time that the text gives in the format, in seconds since 1970; 0 with a line on
    /// the standard output when the text does not match the format.
    std::time_t toUnixTime(const std::string& text, const std::string& format) const;
    /// Whole seconds from the time to now (negative for a time still to come).
    std::time_t diffCurrentTime(std::time_t seconds) const;
    /// Now in seconds since 1970.
    std::time_t getCurrentTimeForInteger() const;

    /// Replaces the clock; an empty one brings back the system's.
    void setClock(Clock replacement) { clock = std::move(replacement); }

private:
    TimeManager() = default;

    Clock clock;
    char buffer[BUFFER_SIZE] = {};
};
