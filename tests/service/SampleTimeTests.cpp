#include <gtest/gtest.h>

#include <string>

#include "service/SampleTime.h"

namespace {

Date at(const std::string& text)
{
    return *Date::parse(text, "yyyy-MM-dd HH:mm:ss");
}

// Tests where sample records land: so many days back at their time of day, but never in the
// future — a record of today at an hour still to come lies a minute before the start.
TEST(SampleTimeTests, SamplesLieInThePast)
{
    const Date now = at("2024-05-20 08:00:00");
    const struct {
        int daysAgo;
        const char* time;
        const char* expected;
    } cases[] = {
        { 0, "07:00:00", "2024-05-20 07:00:00" },
        { 0, "14:35:00", "2024-05-20 07:59:00" },
        { 0, "07:59:30", "2024-05-20 07:59:00" },
        { 1, "14:35:00", "2024-05-19 14:35:00" },
        { 30, "00:00:01", "2024-04-20 00:00:01" },
    };
    for (const auto& sample : cases) {
        const auto moment = sampleMoment(now, sample.daysAgo, sample.time);
        ASSERT_TRUE(moment) << sample.time;
        EXPECT_EQ(moment->format("yyyy-MM-dd HH:mm:ss"), sample.expected) << sample.daysAgo << " " << sample.time;
    }
    EXPECT_FALSE(sampleMoment(now, 0, "25:00"));
}

} // namespace
