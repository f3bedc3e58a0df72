#include "service/SampleTime.h"

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;
constexpr double latestBeforeNow = 60;

} // namespace

std::optional<Date> sampleMoment(const Date& now, int daysAgo, const std::string& time)
{
    const auto clock = Date::parse("1970-01-01 " + time, "yyyy-MM-dd HH:mm:ss");
    const auto midnight = Date::parse("1970-01-01", "yyyy-MM-dd");
    if (!clock || !midnight)
        return std::nullopt;
    const double intoDay = clock->timeIntervalSince1970() - midnight->timeIntervalSince1970();
    const Date day = now.addingTimeInterval(-daysAgo * secondsPerDay).startOfDay();
    const Date moment = day.addingTimeInterval(intoDay);
    const Date latest = now.addingTimeInterval(-latestBeforeNow);
    return moment.timeIntervalSince1970() > latest.timeIntervalSince1970() ? latest : moment;
}
