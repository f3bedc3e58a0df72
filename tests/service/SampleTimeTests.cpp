#include <gtest/gtest.h>

#include "service/SampleTime.h"

namespace {

// A run that starts at 10:00 of some day.
Date morning()
{
    return Date(1'765'000'000).startOfDay().addingTimeInterval(10 * 3600);
}

TEST(SampleTimeTests, MomentsAreDaysBackAtTheirTimeAndNeverAfterTheStart)
{
    const Date now = morning();
    const Date today = now.startOfDay();
    const double day = 24 * 3600;
    struct Case {
        int daysAgo;
        const char* time;
        double expectedFromToday;
    };
    const Case cases[] = {
        // Today's times are scaled into the ten hours that have passed, in their order.
        { 0, "00:00:00", 0 },
        { 0, "12:00:00", 5 * 3600 },
        { 0, "14:24:00", 6 * 3600 },
        { 2, "23:59:59", -2 * day + 23 * 3600 + 59 * 60 + 59 },
    };
    for (const auto& c : cases) {
        const auto moment = sampleMoment(now, c.daysAgo, c.time);
        ASSERT_TRUE(moment) << c.time;
        EXPECT_EQ(moment->timeIntervalSince1970(), today.timeIntervalSince1970() + c.expectedFromToday) << c.time;
        EXPECT_LE(moment->timeIntervalSince1970(), now.timeIntervalSince1970()) << c.time;
    }
    EXPECT_FALSE(sampleMoment(now, 0, "noon"));
}

} // namespace
