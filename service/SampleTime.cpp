#include "service/SampleTime.h"

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

} // namespace

std::optional<Date> sampleMoment(const Date& now, int daysAgo, const std::string& time)
{
    const auto clock = Date::parse("1970-01-01 " + time, "yyyy-MM-dd HH:mm:ss");
    const auto midnight = Date::parse("1970-01-01", "yyyy-MM-dd");
    if (!clock || !midnight)
        return std::nullopt;
    const double intoDay = clock->timeIntervalSince1970() - midnight->timeIntervalSince1970();
    const Date day = now.addingTimeInterval(-daysAgo * secondsPerDay).startOfDay();
    if (daysAgo > 0)
        return day.addingTimeInterval(intoDay);
    // Today's times are laid over the part of the day that has passed, in the same order, so no
    // record is from the future (it would sort before everything made during the run).
    const double passed = now.timeIntervalSince1970() - day.timeIntervalSince1970();
    return day.addingTimeInterval(intoDay * passed / secondsPerDay);
}
