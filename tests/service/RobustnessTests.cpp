#include "tests/service/ServiceTest.h"

namespace {

using RobustnessTests = ServiceTest;

// Tests that a path the demo does not know gets a failure envelope naming it, and that a long
// path is cut short in the message.
TEST_F(RobustnessTests, UnknownPathAnswersWithClearFailure)
{
    ServiceClient::Response response = client.get("/api/Nothing/here");
    EXPECT_EQ(response.httpStatus, 404u);
    JSON reply = response.json();
    EXPECT_EQ(reply["status"].intValue(), 404);
    EXPECT_EQ(reply["msg"].stringValue(), "未知接口: /api/Nothing/here");

    JSON longPath = client.post("/api/" + std::string(5000, 'x'));
    EXPECT_EQ(longPath["status"].intValue(), 404);
    EXPECT_LT(longPath["msg"].stringValue().size(), 300u);
}

// Tests that malformed, oversized and otherwise bad requests each get a failure reply, and that
// the service still answers normally afterwards.
TEST_F(RobustnessTests, BadInputGetsFailureReplies)
{
    const std::string signedBody = ServiceClient::formEncoded(client.signedFields(""));
    struct Case {
        const char* name;
        std::string method;
        std::string pathAndQuery;
        std::string body;
        unsigned httpStatus;
        int status;
    };
    const Case cases[] = {
        { "broken percent escape in the body", "POST", "/api/Common/VersionInfo", signedBody + "&x=%zz", 400, 400 },
        { "bytes that are not UTF-8", "POST", "/api/Common/VersionInfo", signedBody + "&x=%ff%fe", 400, 400 },
        { "bytes that are not UTF-8 in the query", "GET", "/api/Common/VersionInfo?x=%ff", "", 400, 400 },
        { "body over the limit", "POST", "/api/Common/VersionInfo", std::string(1024 * 1024 + 1, 'a'), 413, 413 },
        { "parameter over the limit", "POST", "/api/Common/VersionInfo",
            signedBody + "&key=" + std::string(64 * 1024 + 1, 'k'), 413, 413 },
        { "unsupported method", "PUT", "/api/Common/VersionInfo", signedBody, 405, 405 },
        { "signature missing", "POST", "/api/Common/VersionInfo", "", 200, 1001 },
    };
    for (const Case& testCase : cases) {
        ServiceClient::Response response = client.send(testCase.method, testCase.pathAndQuery, testCase.body);
        EXPECT_EQ(response.httpStatus, testCase.httpStatus) << testCase.name;
        EXPECT_EQ(response.json()["status"].intValue(), testCase.status) << testCase.name;
    }
    EXPECT_EQ(client.post("/api/Common/VersionInfo")["status"].intValue(), 0);
}

// Tests that a multipart form's text part holding a NUL byte (valid UTF-8) is read, while bytes
// that are not UTF-8 are refused.
TEST_F(RobustnessTests, MultipartTextPartsAreCheckedAsUTF8)
{
    const auto send = [&](const std::string& value) {
        return client.sendMultipart("/api/Common/VersionInfo", client.signedFields("", { { "remark", value } })).json();
    };
    EXPECT_EQ(send(std::string("a\0b", 3))["status"].intValue(), 0);
    EXPECT_EQ(send("\xff\xfe")["status"].intValue(), 400);
}

// Tests that a body that is not a form (JSON, say) is not read as parameters, so the request
// fails on its missing signature instead of being guessed at.
TEST_F(RobustnessTests, NonFormBodyIsNotReadAsParameters)
{
    std::string body = ServiceClient::formEncoded(client.signedFields(""));
    JSON reply = client.send("POST", "/api/Common/VersionInfo", body, "application/json").json();
    EXPECT_EQ(reply["status"].intValue(), 1001);
}

} // namespace
