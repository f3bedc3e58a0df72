#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A moment in time, in seconds since 1970-01-01 UTC, read and written in the local time zone (TZ
// is respected) with the Gregorian calendar.
//
// Format patterns use the platform's letters: yyyy/yy year, MM/M month, dd/d day, HH/H hour
// (0-23), mm/m minute, ss/s second, S… fraction of a second (as many digits as letters; past
// milliseconds the digits are zeros). Text in single quotes, and every other character, is copied
// as it is ("yyyy年MM月dd日" works as written).
class Date {
public:
    explicit Date(double secondsSince1970 = 0)
        : seconds_(secondsSince1970)
    {
    }

    // The current moment of the run loop's clock (a test's manual clock included).
    static Date now();

    double timeIntervalSince1970() const { return seconds_; }
    Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    std::string format(std::string_view pattern) const;
    // Reads a date written with a pattern of numeric fields and literal text, the whole text and
    // nothing more ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"). Missing fields take the start of the day;
    // a field out of range (month 13, 31 February) gives none.
    static std::optional<Date> parse(std::string_view text, std::string_view pattern);

    // The same local time `months` calendar months later (or earlier); a day the target month lacks
    // becomes its last day (31 January + 1 month = 28 or 29 February).
    Date addingMonths(int months) const;
    // Midnight, local time, of the same day.
    Date startOfDay() const;

    auto operator<=>(const Date&) const = default;

private:
    double seconds_;
};
