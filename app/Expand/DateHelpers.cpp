#include "app/Expand/DateHelpers.h"

#include <cmath>

Date dateByAddingMonths(int months)
{
    return Date::now().addingMonths(months);
}

std::string formatDate(const std::string& separator, const Date& date)
{
    // The separator is joined in rather than put into the pattern, so no character of it can be
    // read as a pattern field.
    return date.format("yyyy") + separator + date.format("MM") + separator + date.format("dd");
}

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

double secondsIntoDay(const Date& date)
{
    return date.timeIntervalSince1970() - date.startOfDay().timeIntervalSince1970();
}

} // namespace

int calendarDaysBetween(const Date& from, const Date& to)
{
    // Rounded: a day with a daylight-saving change is an hour shorter or longer.
    const double seconds = to.startOfDay().timeIntervalSince1970() - from.startOfDay().timeIntervalSince1970();
    return static_cast<int>(std::lround(seconds / secondsPerDay));
}

int wholeDaysBetween(const Date& from, const Date& to)
{
    int days = calendarDaysBetween(from, to);
    if (days > 0 && secondsIntoDay(to) < secondsIntoDay(from))
        --days;
    else if (days < 0 && secondsIntoDay(to) > secondsIntoDay(from))
        ++days;
    return days;
}
