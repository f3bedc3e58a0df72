#include "tests/net/HTTPTestCase.h"

#include "tests/support/CanonicalReplies.h"
#include "tests/support/EventWait.h"

namespace {

enum class Fault { None, Garbage, Dropped, Delayed };

// Every fifth request gets a fault, cycling through garbage, a dropped connection and a delay.
Fault faultFor(int index)
{
    if (index % 5 != 0)
        return Fault::None;
    static constexpr Fault faults[] = { Fault::Garbage, Fault::Dropped, Fault::Delayed };
    return faults[(index / 5) % 3];
}

StubReply replyFor(const RecordedRequest& request)
{
    auto id = request.queryValue("id").value_or("-1");
    int index = std::stoi(id);
    StubReply echo = StubReply::json(CanonicalReplies::okEnvelope(JSON(id)));
    switch (faultFor(index)) {
    case Fault::Garbage:
        return StubReply::raw("\x01\x02 not json {", "text/html", 502);
    case Fault::Dropped:
        return StubReply::dropped();
    case Fault::Delayed:
        return echo.after(0.02 * (index % 7 + 1));
    case Fault::None:
        break;
    }
    return echo;
}

using HTTPClientFaultTest = HTTPTestCase;

// Tests that 200 overlapping requests, a fifth of them answered with garbage, dropped connections
// or delays, end in exactly one completion each, with the outcome their reply calls for.
TEST_F(HTTPClientFaultTest, EveryRequestEndsOnceUnderFaults)
{
    constexpr int requestCount = 200;
    server.route("/fault", replyFor);
    std::vector<int> completions(requestCount, 0);
    std::vector<std::optional<HTTPResult<JSON>>> results(requestCount);
    for (int index = 0; index < requestCount; ++index) {
        auto record = [&, index](const HTTPResult<JSON>& result) {
            ++completions[index];
            results[index] = result;
        };
        std::string url = server.url("/fault?id=" + std::to_string(index));
        if (index % 2 == 0)
            client->get(url, { { "page", "1" } }, record);
        else
            client->post(url, { { "page", "1" } }, record);
    }

    ASSERT_TRUE(waitForEvent([&] { return std::ranges::count(completions, 0) == 0; }));
    pumpBriefly();
    EXPECT_EQ(client->requestsInFlight(), 0u);
    for (int index = 0; index < requestCount; ++index) {
        SCOPED_TRACE("request " + std::to_string(index));
        ASSERT_EQ(completions[index], 1);
        const auto& result = *results[index];
        switch (faultFor(index)) {
        case Fault::Garbage:
            ASSERT_FALSE(result.succeeded());
            EXPECT_EQ(result.error().kind, HTTPError::Kind::NotJSON);
            break;
        case Fault::Dropped:
            ASSERT_FALSE(result.succeeded());
            EXPECT_EQ(result.error().kind, HTTPError::Kind::Transport);
            break;
        case Fault::Delayed:
        case Fault::None:
            ASSERT_TRUE(result.succeeded());
            EXPECT_EQ(result.value()["data"].stringValue(), std::to_string(index));
        }
    }
}

} // namespace
