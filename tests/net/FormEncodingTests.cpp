#include <gtest/gtest.h>

#include "platform/net/FormEncoding.h"

namespace {

// Tests that a query joins a URL as given with the right separator and stays before a fragment.
TEST(FormEncodingTest, AppendQueryPicksTheSeparator)
{
    struct Case {
        const char* url;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        { "http://h/p", "a=1", "http://h/p?a=1" },
        { "http://h/p?type=1", "a=1", "http://h/p?type=1&a=1" },
        { "http://h/p?", "a=1", "http://h/p?a=1" },
        { "http://h/p?type=1&", "a=1", "http://h/p?type=1&a=1" },
        { "http://h/p#top", "a=1", "http://h/p?a=1#top" },
        { "http://h/p?type=1#top", "a=1", "http://h/p?type=1&a=1#top" },
        { "http://h/p?type=1", "", "http://h/p?type=1" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(FormEncoding::appendQuery(testCase.url, testCase.query), testCase.expected) << testCase.url;
}

} // namespace
