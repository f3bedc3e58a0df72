/*
 * Drives getRequest and postRequest against the fixture's stub server and checks each call through
 * the recorded outcomes: which closure ran, on which thread, and with what data, message and
 * error. A table of reply kinds runs case by case through one route. Separate tests cover the
 * whole reply carried by a status failure, a refused connection, the order of form and query
 * parameters, the signatures, and 200 mixed requests that must each end in exactly one closure.
 * Every check waits for outcomes first and then pumps briefly, so a second, unwanted closure call
 * is counted before the assertions run.
 */
#include "tests/app/AppTestCase.h"

#include <map>

#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "platform/dispatch/RunLoop.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/EventWait.h"

namespace {

// One row of the envelope table. The data field is compared only when succeeded is true, and
// errorCode only when it is false.
struct EnvelopeCase {
    const char* name;
    RequestMethod method;
    StubReply reply;
    bool succeeded;
    JSON data;             // on success
    int errorCode;         // on failure
    std::string message;
};

// The parse result is dereferenced without a check, so this helper only suits literal JSON the
// test knows to be well formed.
JSON object(const char* text)
{
    return *JSON::parse(text);
}

// Lets a table row or loop choose the method. Token and signature default to empty strings, as the
// tests that pass them explicitly also do.
void send(RequestMethod method, const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token = "", const std::string& signature = "")
{
    if (method == RequestMethod::get)
        getRequest(url, parameters, std::move(success), std::move(failure), token, signature);
    else
        postRequest(url, parameters, std::move(success), std::move(failure), token, signature);
}

using RequestTests = AppTestCase;

// Tests that every kind of reply ends in the one closure, data, message and error code the
// envelope rules give it.
TEST_F(RequestTests, EnvelopeTable)
{
    // The first two rows share this reply to show that the message depends on the method: POST
    // passes "已保存" through, while GET reports "请求成功".
    const JSON fullReply = object(R"({"status":0,"msg":"已保存","data":{"id":7}})");
    // Per the rows, success needs status to be the number 0 (the text "0", 0.8 and -0.9 all fail)
    // whatever the HTTP code. Non-object bodies give 12193, an HTML page or a dropped connection
    // gives 12191, and other envelopes give 12190, with the msg only when it is text.
    const std::vector<EnvelopeCase> cases {
        { "POST passes the reply's msg", RequestMethod::post, StubReply::json(fullReply), true, object(R"({"id":7})"),
            0, "已保存" },
        { "GET always says 请求成功", RequestMethod::get, StubReply::json(fullReply), true, object(R"({"id":7})"), 0,
            "请求成功" },
        { "status 0 alone gives an empty text", RequestMethod::post, StubReply::json(object(R"({"status":0})")), true,
            JSON::emptyText(), 0, "请求成功" },
        { "a present null data stays null", RequestMethod::post,
            StubReply::json(object(R"({"status":0,"data":null})")), true, JSON::null(), 0, "请求成功" },
        { "a numeric msg in text form", RequestMethod::post, StubReply::json(object(R"({"status":0,"msg":5})")), true,
            JSON::emptyText(), 0, "5" },
        { "HTTP 500 with status 0 succeeds", RequestMethod::post,
            StubReply::json(object(R"({"status":0,"data":[1]})"), 500), true, object("[1]"), 0, "请求成功" },
        { "status as text fails with its msg", RequestMethod::post,
            StubReply::json(object(R"({"status":"0","msg":"稍后"})")), false, JSON(), 12190, "稍后" },
        { "another status with a numeric msg", RequestMethod::post,
            StubReply::json(object(R"({"status":3,"msg":7})")), false, JSON(), 12190, "请求失败，未知错误" },
        { "a fractional status near 0 is no success", RequestMethod::post,
            StubReply::json(object(R"({"status":0.8,"msg":"处理中"})")), false, JSON(), 12190, "处理中" },
        { "a negative fractional status is no success", RequestMethod::get,
            StubReply::json(object(R"({"status":-0.9})")), false, JSON(), 12190, "请求失败，未知错误" },
        { "an empty object", RequestMethod::get, StubReply::json(JSON::object()), false, JSON(), 12190,
            "请求失败，未知错误" },
        { "no status but a msg text", RequestMethod::post, StubReply::json(object(R"({"msg":"无权限"})")), false, JSON(),
            12190, "无权限" },
        { "an array body", RequestMethod::post, StubReply::json(object("[1,2]")), false, JSON(),
            12193, "请求异常，稍后再试" },
        { "a bare text body", RequestMethod::get, StubReply::raw("\"ok\"", "application/json"), false, JSON(),
            12193, "请求异常，稍后再试" },
        { "a null body", RequestMethod::post, StubReply::raw("null", "application/json"), false, JSON(),
            12193, "请求异常，稍后再试" },
        { "an HTML error page", RequestMethod::post,
            StubReply::raw("<html><body>502 Bad Gateway</body></html>", "text/html", 502), false, JSON(),
            12191, "请求失败，稍后再试" },
        { "a dropped connection", RequestMethod::get, StubReply::dropped(), false, JSON(), 12191,
            "请求失败，稍后再试" },
    };
    // All cases share one route and one outcomes list. Clearing outcomes before each case keeps
    // the count of exactly one per case.
    for (const EnvelopeCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        outcomes.clear();
        server.route("/api/Test/envelope", testCase.reply);
        send(testCase.method, server.url("/api/Test/envelope"), {}, recordSuccess(), recordFailure());
        // Waiting for one outcome and then pumping briefly gives a duplicate call of either
        // closure time to land before the size check.
        ASSERT_TRUE(waitForOutcomes(1));
        pumpBriefly();
        ASSERT_EQ(outcomes.size(), 1u);
        const RequestOutcome& outcome = outcomes.front();
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.succeeded, testCase.succeeded);
        EXPECT_EQ(outcome.message, testCase.message);
        if (testCase.succeeded) {
            EXPECT_EQ(outcome.data, testCase.data) << outcome.data.dump();
            // The type is compared as well, so "status 0 alone" must give an empty text rather
            // than null, and "a present null data" must give null.
            EXPECT_EQ(outcome.data.type(), testCase.data.type());
        } else {
            // ASSERT ends this case when there is no error object, before it is dereferenced
            // below.
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->domain(), "ksmm_app");
            EXPECT_EQ(outcome.error->code(), testCase.errorCode);
        }
    }
}

// Tests that a status failure carries the whole reply as user information, so callers can read
// the service's status and data.
TEST_F(RequestTests, StatusFailureCarriesTheWholeReply)
{
    // The unknown key "extra" and the text cartCount check that userInfo is the reply exactly as
    // sent.
    const JSON reply = object(R"({"status":-200006,"msg":"购物车已满","data":{"cartCount":"9"},"extra":true})");
    server.route("/api/Order/UpdateCommNumber", StubReply::json(reply));
    postRequest(server.url("/api/Order/UpdateCommNumber"), {}, recordSuccess(), recordFailure(), "", "");
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_TRUE(outcomes[0].error);
    EXPECT_EQ(outcomes[0].error->userInfo(), reply);
    EXPECT_EQ(outcomes[0].error->userInfo()["status"].intValue(), -200006);
}

// Tests that a refused connection fails with the transport error.
TEST_F(RequestTests, RefusedConnectionIsATransportFailure)
{
    // The stub server exists only inside this block. Its URL outlives it, so the request goes to
    // an endpoint that is no longer served.
    std::string closedURL;
    {
        StubApiServer closed;
        closedURL = closed.url("/api/User/userLogin");
    }
    postRequest(closedURL, {}, recordSuccess(), recordFailure(), "", "");
    ASSERT_TRUE(waitForOutcomes(1));
    pumpBriefly();
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].error);
    EXPECT_EQ(outcomes[0].error->code(), 12191);
    EXPECT_EQ(outcomes[0].message, "请求失败，稍后再试");
}

// Tests that the five common keys lead in their order, that caller keys replace them in place and
// follow them otherwise, and that non-text values go in their text form.
TEST_F(RequestTests, CommonParametersAndCallerOverrides)
{
    server.route("/api/Test/form", StubReply::json(CanonicalReplies::okEnvelope()));
    const std::string deviceId = KSMMApp::shared().deviceId;
    postRequest(server.url("/api/Test/form"), {}, recordSuccess(), recordFailure(), "tok-1", "sig-1");
    postRequest(server.url("/api/Test/form"),
        { { "orderNo", "CS 7&8" }, { "token", "caller-token" }, { "degree", 3 }, { "isHistory", true },
            { "useKzuan", false } },
        recordSuccess(), recordFailure(), "tok-1", "sig-1");
    ASSERT_TRUE(waitForOutcomes(2));
    const auto requests = server.requestsTo("/api/Test/form");
    ASSERT_EQ(requests.size(), 2u);
    // Expected order of the common keys: appId, signature, platform, token, deviceId, with token
    // and signature taken from the arguments.
    const RecordedRequest::Pairs commonOnly {
        { "appId", clientId }, { "signature", "sig-1" }, { "platform", "ios" }, { "token", "tok-1" },
        { "deviceId", deviceId },
    };
    // The caller's token replaces the common one in fourth place, and the other caller keys follow
    // in the order given. The value 3 becomes "3", true becomes "1", false becomes "0", and "CS
    // 7&8" arrives unchanged.
    const RecordedRequest::Pairs withCaller {
        { "appId", clientId }, { "signature", "sig-1" }, { "platform", "ios" }, { "token", "caller-token" },
        { "deviceId", deviceId }, { "orderNo", "CS 7&8" }, { "degree", "3" }, { "isHistory", "1" },
        { "useKzuan", "0" },
    };
    // The two requests may reach the server in either order, so they are matched by token value
    // rather than by index.
    std::map<std::string, RecordedRequest::Pairs> byToken;
    for (const RecordedRequest& request : requests)
        byToken[*request.formValue("token")] = request.form;
    EXPECT_EQ(byToken["tok-1"], commonOnly);
    EXPECT_EQ(byToken["caller-token"], withCaller);
    EXPECT_EQ(requests[0].method, "POST");
    // Guards against both expected lists matching with an empty device id.
    EXPECT_FALSE(deviceId.empty());
}

// Tests that a GET sends the same set in the query, after a query the caller put on the URL.
TEST_F(RequestTests, GetSendsTheParametersInTheQuery)
{
    server.route("/api/Commodity/getCommodityList", StubReply::json(CanonicalReplies::okEnvelope()));
    getRequest(server.url("/api/Commodity/getCommodityList?type=1"), { { "key", "王者 荣耀" }, { "p", 2 } },
        recordSuccess(), recordFailure(), "", "guest-sig");
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(server.requests().size(), 1u);
    const RecordedRequest& request = server.requests()[0];
    EXPECT_EQ(request.method, "GET");
    // The caller's type=1 from the URL comes first, then the common keys, then key and p. Token is
    // the empty string because none was passed.
    const RecordedRequest::Pairs expected {
        { "type", "1" }, { "appId", clientId }, { "signature", "guest-sig" }, { "platform", "ios" }, { "token", "" },
        { "deviceId", KSMMApp::shared().deviceId }, { "key", "王者 荣耀" }, { "p", "2" },
    };
    EXPECT_EQ(request.query, expected);
    EXPECT_TRUE(request.body.empty());
}

// Tests that the signatures are the MD5 of client id, signing key and token, and that the guest's
// ignores the session's token.
TEST_F(RequestTests, UserAndGuestSignatures)
{
    KSMMApp& session = KSMMApp::shared();
    // Without a token, the request signature equals the guest signature. Setting a token changes
    // the request signature but leaves the guest one as it was.
    EXPECT_EQ(session.guestSignature(), "089c7b0f30e75fb9fc8213bf76812694");
    EXPECT_EQ(session.requestSignature(), session.guestSignature());
    session.token.setValue("tok-1");
    EXPECT_EQ(session.requestSignature(), "a84aa9a4a3b7147ea8d73872a4e4ea6f");
    EXPECT_EQ(session.guestSignature(), "089c7b0f30e75fb9fc8213bf76812694");
}

// Tests that 200 requests, a fifth of them answered with garbage, dropped connections or late,
// each end in exactly one closure.
TEST_F(RequestTests, EveryRequestEndsInExactlyOneClosureUnderFaults)
{
    server.route("/ok", StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "n", 1 } }))));
    server.route("/garbage", StubReply::raw("{\"status\":0,\"da", "application/json"));
    server.route("/dropped", StubReply::dropped());
    server.route("/late", StubReply::json(CanonicalReplies::okEnvelope()).after(0.05));
    // Both the HTTP 500 and the status-1 envelope point to failure here, and the table already
    // showed that status decides.
    server.route("/failing", StubReply::json(CanonicalReplies::failureEnvelope(1, "失败"), 500));
    const std::vector<std::string> faultPaths { "/garbage", "/dropped", "/late", "/failing" };

    constexpr int requestCount = 200;
    std::vector<int> calls(requestCount, 0);
    int successes = 0;
    for (int index = 0; index < requestCount; ++index) {
        // Every fifth index (0, 5, …, 195, so 40 requests) takes a fault path, cycling with k =
        // index / 5. For example, 0 goes to /garbage, 5 to /dropped, 10 to /late, 15 to /failing
        // and 20 to /garbage again, giving each fault path 10 requests.
        const std::string path = index % 5 == 0 ? faultPaths[(index / 5) % faultPaths.size()] : "/ok";
        // Fault requests have the parity of k, so /garbage and /late always go by POST and
        // /dropped and /failing by GET.
        send(index % 2 ? RequestMethod::get : RequestMethod::post, server.url(path), { { "i", index } },
            [&calls, &successes, index](const JSON&, const std::string&) {
                ++calls[index];
                ++successes;
            },
            [&calls, index](const Error&, const std::string&) { ++calls[index]; });
    }
    // True once each request has had at least one call. Exactly one call is checked after the
    // extra pump below.
    auto finished = [&] {
        for (int count : calls) {
            if (count == 0)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(waitForEvent(finished));
    pumpBriefly();
    for (int index = 0; index < requestCount; ++index)
        EXPECT_EQ(calls[index], 1) << "request " << index;
    // The 160 plain requests and the 10 late ones succeed; the other 30 fail.
    EXPECT_EQ(successes, 170);
}

} // namespace
