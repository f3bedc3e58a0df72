#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"
#include "tests/foundation/TemporaryFolder.h"

namespace {

// 2025-12-06 05:46:40.1234 UTC.
constexpr double sampleMoment = 1'765'000'000.1234;

// POSIX zone rules, so the tests need no time-zone database: UTC+8 without daylight saving, and
// US Eastern with its daylight-saving rule.
constexpr const char* chinaTime = "CST-8";
constexpr const char* easternTime = "EST5EDT,M3.2.0,M11.1.0";

class DateTests : public ::testing::Test {
protected:
    ScopedEnvironmentVariable zone_ { "TZ", std::string(chinaTime) };
};

Date parsedDate(const char* text, const char* pattern = "yyyy-MM-dd HH:mm:ss")
{
    std::optional<Date> date = Date::parse(text, pattern);
    EXPECT_TRUE(date) << text;
    return date.value_or(Date());
}

// Tests each pattern the program writes, in the local time zone.
TEST_F(DateTests, FormatsPatternsInLocalTime)
{
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        { "yyMMddHHmmssSSSS", "2512061346401230" },
        { "yyyy-MM-dd", "2025-12-06" },
        { "yyyy-MM-dd HH:mm:ss", "2025-12-06 13:46:40" },
        { "yyyy年MM月dd日", "2025年12月06日" },
        { "yyyy.M.d H:m:s.S", "2025.12.6 13:46:40.1" },
        { "'Day' dd, 'o''clock' HH", "Day 06, o'clock 13" },
    };
    Date date(sampleMoment);
    for (const Case& testCase : cases)
        EXPECT_EQ(date.format(testCase.pattern), testCase.text) << testCase.pattern;
}

// Tests that the TZ variable decides the local time, also when it changes while running.
TEST_F(DateTests, FollowsTheTimeZoneVariable)
{
    Date date(sampleMoment);
    EXPECT_EQ(date.format("yyyy-MM-dd HH:mm"), "2025-12-06 13:46");
    ScopedEnvironmentVariable utc("TZ", std::string("UTC0"));
    EXPECT_EQ(date.format("yyyy-MM-dd HH:mm"), "2025-12-06 05:46");
    EXPECT_EQ(Date::parse("2025-12-06", "yyyy-MM-dd")->timeIntervalSince1970(), 1'764'979'200.0);
}

// Tests that a parsed day is local midnight and that texts not matching the pattern give none.
TEST_F(DateTests, ParsesDaysAndRefusesInvalidText)
{
    Date day = parsedDate("2025-12-06", "yyyy-MM-dd");
    EXPECT_EQ(day.timeIntervalSince1970(), 1'764'950'400.0);
    EXPECT_EQ(day, Date(sampleMoment).startOfDay());
    EXPECT_EQ(parsedDate("2024-02-29", "yyyy-MM-dd").format("yyyy-MM-dd"), "2024-02-29");
    EXPECT_EQ(parsedDate("2025-12-06 13:46:40").format("HH:mm:ss"), "13:46:40");

    for (const char* invalid : { "", "2025-13-01", "2025-00-10", "2023-02-29", "2025-04-31", "2025-2-01", "2025-02-01x",
             "abcd-ef-gh", "25-02-01", " 2025-02-01" })
        EXPECT_FALSE(Date::parse(invalid, "yyyy-MM-dd")) << invalid;
    EXPECT_FALSE(Date::parse("2025-02-01 24:00:00", "yyyy-MM-dd HH:mm:ss"));
}

// Tests that adding months keeps the time of day and clamps to the last day of a shorter month.
TEST_F(DateTests, AddsMonthsClampingToMonthEnd)
{
    struct Case {
        const char* start;
        int months;
        const char* result;
    };
    const Case cases[] = {
        { "2025-01-31 10:30:00", 1, "2025-02-28 10:30:00" },
        { "2024-01-31 10:30:00", 1, "2024-02-29 10:30:00" },
        { "2024-03-31 23:59:59", -1, "2024-02-29 23:59:59" },
        { "2025-12-15 08:00:00", 1, "2026-01-15 08:00:00" },
        { "2025-01-15 08:00:00", -1, "2024-12-15 08:00:00" },
        { "2024-02-29 00:00:00", 12, "2025-02-28 00:00:00" },
        { "2025-08-31 12:00:00", -25, "2023-07-31 12:00:00" },
        { "2025-05-31 12:00:00", 0, "2025-05-31 12:00:00" },
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(parsedDate(testCase.start).addingMonths(testCase.months).format("yyyy-MM-dd HH:mm:ss"), testCase.result)
            << testCase.start << " + " << testCase.months;
}

// Tests that month arithmetic and the start of a day use the local rule on daylight-saving days.
TEST_F(DateTests, HandlesDaylightSavingDays)
{
    ScopedEnvironmentVariable eastern("TZ", std::string(easternTime));
    // 2025-03-09 is the day clocks move from 02:00 to 03:00 in this zone.
    Date noon = parsedDate("2025-03-09 12:00:00");
    EXPECT_EQ(noon.startOfDay().format("yyyy-MM-dd HH:mm:ss"), "2025-03-09 00:00:00");
    EXPECT_EQ(noon.timeIntervalSince1970() - noon.startOfDay().timeIntervalSince1970(), 11 * 3600.0);
    EXPECT_EQ(parsedDate("2025-02-09 12:00:00").addingMonths(1).format("yyyy-MM-dd HH:mm:ss"), "2025-03-09 12:00:00");
}

// Tests that values outside the calendar's reach format without crashing.
TEST_F(DateTests, SurvivesUnusableValues)
{
    for (double seconds : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300 }) {
        EXPECT_EQ(Date(seconds).format("yyyy-MM-dd"), "1970-01-01");
        EXPECT_EQ(Date(seconds).addingMonths(1).format("yyyy-MM"), "1970-02");
    }
}

class FixedWallClock final : public Clock {
public:
    explicit FixedWallClock(double wall)
        : wall_(wall)
    {
    }
    double now() const override { return 0; }
    double wallTime() const override { return wall_; }

private:
    double wall_;
};

// Tests that "now" comes from the installed clock, and that removing it brings the system clock back.
TEST_F(DateTests, NowFollowsTheInstalledClock)
{
    Clock::install(std::make_shared<FixedWallClock>(sampleMoment));
    EXPECT_EQ(Date::now().timeIntervalSince1970(), sampleMoment);
    Clock& installed = Clock::current();

    Clock::install(nullptr);
    EXPECT_NE(&Clock::current(), &installed);
    EXPECT_NEAR(Date::now().timeIntervalSince1970(), static_cast<double>(std::time(nullptr)), 2.0);
    // A reference taken before the clock was replaced still works.
    EXPECT_EQ(installed.wallTime(), sampleMoment);
}

} // namespace
