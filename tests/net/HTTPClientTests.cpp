#include "tests/net/HTTPTestCase.h"

#include <set>

#include <libsoup/soup.h>

#include "tests/support/CanonicalReplies.h"
#include "tests/support/EventWait.h"

namespace {

const FormParameters mixedParameters = {
    { "name", "中文 名" },
    { "reserved", "a&b=c+d/e?f#g%h" },
    { "name", "repeat" },
    { "empty", "" },
};

using HTTPClientTest = HTTPTestCase;

// Tests that GET form-encodes the parameters in order into the query, after a query the URL
// already has, and that the server decodes them back unchanged.
TEST_F(HTTPClientTest, GetEncodesParametersIntoTheQuery)
{
    server.route("/list", StubReply::json(CanonicalReplies::okEnvelope()));
    client->get(server.url("/list?type=1"), mixedParameters, recordReply());
    client->get(server.url("/list"), {}, recordReply());
    ASSERT_TRUE(waitForReplies(2));

    ASSERT_EQ(server.requests().size(), 2u);
    const auto& withParameters = server.requests()[0];
    EXPECT_EQ(withParameters.method, "GET");
    EXPECT_EQ(withParameters.rawQuery,
        "type=1&name=%E4%B8%AD%E6%96%87%20%E5%90%8D&reserved=a%26b%3Dc%2Bd/e?f%23g%25h&name=repeat&empty=");
    RecordedRequest::Pairs expected = { { "type", "1" } };
    expected.insert(expected.end(), mixedParameters.begin(), mixedParameters.end());
    EXPECT_EQ(withParameters.query, expected);
    EXPECT_EQ(server.requests()[1].rawQuery, "");
}

// Tests that POST sends the parameters as a form body, keeps the URL's own query verbatim and adds
// no headers of its own.
TEST_F(HTTPClientTest, PostSendsAFormBodyAndNoExtraHeaders)
{
    server.route("/pay", StubReply::json(CanonicalReplies::okEnvelope()));
    client->post(server.url("/pay?tradeNo=T-7"), mixedParameters, recordReply());
    ASSERT_TRUE(waitForReplies(1));

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.rawQuery, "tradeNo=T-7");
    EXPECT_EQ(request.form, RecordedRequest::Pairs(mixedParameters.begin(), mixedParameters.end()));
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    const std::set<std::string> transportHeaders = { "host", "content-type", "content-length", "accept-encoding",
        "connection" };
    for (const auto& [name, value] : request.headers) {
        std::string lowered = name;
        std::ranges::transform(lowered, lowered.begin(), [](char c) { return g_ascii_tolower(c); });
        EXPECT_TRUE(transportHeaders.contains(lowered)) << "unexpected header " << name;
    }
}

// Tests that any JSON text is a success, top-level fragments included, whatever the HTTP status,
// and that a body that is not JSON is a failure.
TEST_F(HTTPClientTest, DecodesJSONBodiesAndRejectsOthers)
{
    struct Case {
        const char* body;
        int status;
        std::optional<JSON> expected; // nullopt = NotJSON failure
    };
    const JSON okReply = JSON::object({ { "status", 0 }, { "data", JSON::object({ { "id", "7" } }) } });
    const std::vector<Case> cases = {
        { R"({"status":0,"data":{"id":"7"}})", 200, okReply },
        { R"({"status":1,"msg":"服务器错误"})", 500, JSON::object({ { "status", 1 }, { "msg", "服务器错误" } }) },
        { R"("just text")", 200, JSON("just text") },
        { "42", 404, JSON(42) },
        { "null", 200, JSON::null() },
        { "[1,true]", 200, JSON::array({ 1, true }) },
        { "<html>Bad Gateway</html>", 502, std::nullopt },
        { "", 200, std::nullopt },
        { R"({"status":)", 200, std::nullopt },
    };
    std::vector<std::optional<HTTPResult<JSON>>> results(cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        std::string path = "/case" + std::to_string(index);
        server.route(path, StubReply::raw(cases[index].body, "application/json", cases[index].status));
        client->post(server.url(path), {}, [&results, index](const auto& result) { results[index] = result; });
    }
    auto allArrived = [&] { return std::ranges::all_of(results, [](const auto& r) { return r.has_value(); }); };
    ASSERT_TRUE(waitForEvent(allArrived));

    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].body);
        const auto& result = *results[index];
        EXPECT_EQ(result.statusCode(), cases[index].status);
        if (cases[index].expected) {
            ASSERT_TRUE(result.succeeded());
            EXPECT_EQ(result.value(), *cases[index].expected);
        } else {
            ASSERT_FALSE(result.succeeded());
            EXPECT_EQ(result.error().kind, HTTPError::Kind::NotJSON);
        }
    }
}

// Tests that a refused connection, a dropped connection and unusable URLs each end in exactly one
// failure of the right kind, never inside the call that started the request.
TEST_F(HTTPClientTest, TransportFailuresEndInOneFailureEach)
{
    std::string refusedURL;
    {
        StubApiServer closed;
        refusedURL = closed.url("/gone");
    }
    server.route("/drop", StubReply::dropped());
    const std::vector<std::pair<std::string, HTTPError::Kind>> cases = {
        { refusedURL, HTTPError::Kind::Transport },
        { server.url("/drop"), HTTPError::Kind::Transport },
        { "", HTTPError::Kind::InvalidURL },
        { "not a url", HTTPError::Kind::InvalidURL },
        { "ftp://127.0.0.1/file", HTTPError::Kind::InvalidURL },
        { "http://127.0.0.1/a b", HTTPError::Kind::InvalidURL },
    };
    std::vector<int> completions(cases.size(), 0);
    std::vector<std::optional<HTTPError::Kind>> kinds(cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        client->get(cases[index].first, { { "k", "v" } }, [&, index](const HTTPResult<JSON>& result) {
            ++completions[index];
            if (!result.succeeded())
                kinds[index] = result.error().kind;
        });
    }
    EXPECT_EQ(std::ranges::count(completions, 0), static_cast<long>(cases.size()));

    ASSERT_TRUE(waitForEvent([&] { return std::ranges::count(completions, 0) == 0; }));
    pumpBriefly();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE("URL: " + cases[index].first);
        EXPECT_EQ(completions[index], 1);
        EXPECT_EQ(kinds[index], cases[index].second);
    }
}

// Tests that the client's word on an address is what it does: an address it sends to is sent (and
// answered), one it does not fails as an invalid URL; a host whose escapes decode to a NUL or to
// bytes that are not UTF-8 is no host, while escapes elsewhere in the address are the server's.
TEST_F(HTTPClientTest, CanSendToIsWhatTheClientSends)
{
    server.route("/ok", StubReply::json(CanonicalReplies::okEnvelope()));
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(server.port());
    const std::vector<std::pair<std::string, bool>> cases = {
        { server.url("/ok"), true },
        { "HTTP://" + hostAndPort + "/ok?name=%B5%00", true },
        { "https://pay.example-shop.com%B5/notify", false },
        { "http://127.0.0.1%00.example/ok", false },
        { "http://%C3%28/ok", false },
        { "ftp://" + hostAndPort + "/ok", false },
        { "http:///ok", false },
    };
    std::vector<std::optional<HTTPResult<JSON>>> results(cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(HTTPClient::canSendTo(cases[index].first), cases[index].second) << cases[index].first;
        client->get(cases[index].first, {}, [&, index](const HTTPResult<JSON>& result) { results[index] = result; });
    }
    ASSERT_TRUE(waitForEvent([&] { return std::ranges::none_of(results, [](const auto& result) { return !result; }); }));
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE("URL: " + cases[index].first);
        if (cases[index].second)
            EXPECT_TRUE(results[index]->succeeded());
        else
            EXPECT_EQ(results[index]->error().kind, HTTPError::Kind::InvalidURL);
    }
}

// Tests that a reply slower than the client's time-out fails with TimedOut.
TEST_F(HTTPClientTest, SlowReplyTimesOut)
{
    client = HTTPClient::create({ .timeoutSeconds = 1 });
    server.route("/slow", StubReply::json(CanonicalReplies::okEnvelope()).after(3));
    client->post(server.url("/slow"), {}, recordReply());
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_FALSE(replies[0].succeeded());
    EXPECT_EQ(replies[0].error().kind, HTTPError::Kind::TimedOut);
}

// Tests that destroying the client with requests in flight ends each of them once, as Cancelled,
// after the destructor has returned.
TEST_F(HTTPClientTest, TeardownCancelsRequestsInFlight)
{
    server.route("/slow", StubReply::json(CanonicalReplies::okEnvelope()).after(30));
    client->post(server.url("/slow"), {}, recordReply());
    client->get(server.url("/slow"), {}, recordReply());
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(client->requestsInFlight(), 2u);

    client.reset();
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(waitForReplies(2));
    pumpBriefly();
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& reply : replies) {
        ASSERT_FALSE(reply.succeeded());
        EXPECT_EQ(reply.error().kind, HTTPError::Kind::Cancelled);
    }
}

// Tests that a plain GET of bytes hands over the body exactly, binary bytes included.
TEST_F(HTTPClientTest, GetDataReturnsTheRawBody)
{
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    server.route("/picture.png", StubReply::raw(picture, "image/png"));
    std::optional<HTTPResult<std::vector<std::uint8_t>>> result;
    client->getData(server.url("/picture.png"), [&](const auto& reply) { result = reply; });
    ASSERT_TRUE(waitForEvent([&] { return result.has_value(); }));
    ASSERT_TRUE(result->succeeded());
    EXPECT_EQ(std::string(result->value().begin(), result->value().end()), picture);
    EXPECT_EQ(result->statusCode(), 200);
}

// A server that sends its body in chunks without saying its length first.
class ChunkedServer {
public:
    explicit ChunkedServer(std::size_t chunks)
        : chunks_(chunks)
        , server_(soup_server_new(nullptr, nullptr))
    {
        soup_server_add_handler(server_, nullptr,
            [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
                soup_server_message_set_status(message, 200, nullptr);
                SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
                soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
                SoupMessageBody* body = soup_server_message_get_response_body(message);
                const std::string chunk(40 * 1024, 'x');
                for (std::size_t index = 0; index < static_cast<ChunkedServer*>(self)->chunks_; ++index)
                    soup_message_body_append(body, SOUP_MEMORY_COPY, chunk.data(), chunk.size());
                soup_message_body_complete(body);
            },
            this, nullptr);
        soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
        GSList* uris = soup_server_get_uris(server_);
        url_ = "http://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data))) + "/body";
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~ChunkedServer() { g_object_unref(server_); }
    ChunkedServer(const ChunkedServer&) = delete;
    ChunkedServer& operator=(const ChunkedServer&) = delete;
    const std::string& url() const { return url_; }

private:
    std::size_t chunks_;
    SoupServer* server_;
    std::string url_;
};

// Tests that a body larger than the client takes fails with TooLarge, whether its length is
// declared or only found while reading, and that one within the limit arrives whole.
TEST_F(HTTPClientTest, BodiesOverTheLimitFail)
{
    HTTPClient::Options options;
    options.maximumBodyBytes = 100 * 1024;
    client = HTTPClient::create(options);
    server.route("/declared.png", StubReply::raw(std::string(150 * 1024, 'p'), "image/png"));
    ChunkedServer chunked(3);
    ChunkedServer fits(2);

    std::vector<HTTPResult<std::vector<std::uint8_t>>> results;
    const auto record = [&](const auto& reply) { results.push_back(reply); };
    client->getData(server.url("/declared.png"), record);
    client->getData(chunked.url(), record);
    client->getData(fits.url(), record);
    client->get(chunked.url(), {}, recordReply());
    ASSERT_TRUE(waitForEvent([&] { return results.size() == 3 && replies.size() == 1; }));
    pumpBriefly();
    std::vector<HTTPError::Kind> failures;
    std::size_t delivered = 0;
    for (const auto& result : results) {
        if (result.succeeded())
            delivered = result.value().size();
        else
            failures.push_back(result.error().kind);
    }
    EXPECT_EQ(failures, (std::vector<HTTPError::Kind> { HTTPError::Kind::TooLarge, HTTPError::Kind::TooLarge }));
    EXPECT_EQ(delivered, 80u * 1024);
    ASSERT_FALSE(replies[0].succeeded());
    EXPECT_EQ(replies[0].error().kind, HTTPError::Kind::TooLarge);
    EXPECT_EQ(client->requestsInFlight(), 0u);
}

} // namespace
