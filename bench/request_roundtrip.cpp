// Our client's form POST round trip on loopback against a bare libsoup request of the same form,
// both to the same in-process stub server and pumped by the same run loop.
#include <benchmark/benchmark.h>

#include <libsoup/soup.h>

#include "platform/dispatch/RunLoop.h"
#include "platform/net/HTTPClient.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/StubApiServer.h"

namespace {

const FormParameters requestForm = {
    { "appId", "client-1" },
    { "signature", "3f2a9c0d41b7e8aa" },
    { "platform", "ios" },
    { "token", "token-0123456789abcdef" },
    { "deviceId", "D-42" },
    { "gameName", "王者荣耀 区服" },
    { "page", "1" },
};

StubApiServer& stubServer()
{
    static StubApiServer server;
    static bool routed = false;
    if (!routed) {
        JSON list = JSON::array();
        for (int index = 0; index < 10; ++index)
            list.append(JSON::object({ { "id", index }, { "title", "商品" }, { "price", "12.50" } }));
        server.route("/app/list", StubReply::json(CanonicalReplies::okEnvelope(list)));
        routed = true;
    }
    return server;
}

void clientPostRoundTrip(benchmark::State& state)
{
    auto& server = stubServer();
    auto client = HTTPClient::create();
    const std::string url = server.url("/app/list?type=1");
    for (auto _ : state) {
        bool done = false;
        client->post(url, requestForm, [&done](const HTTPResult<JSON>& reply) {
            benchmark::DoNotOptimize(reply.succeeded());
            done = true;
        });
        if (!RunLoop::runUntil([&done] { return done; }))
            state.SkipWithError("no reply");
        server.clearRequests();
    }
}
BENCHMARK(clientPostRoundTrip)->Unit(benchmark::kMicrosecond);

void bareSoupPostRoundTrip(benchmark::State& state)
{
    auto& server = stubServer();
    SoupSession* session = soup_session_new_with_options("timeout", 60u, "max-conns-per-host", 6u, nullptr);
    const std::string url = server.url("/app/list?type=1");
    for (auto _ : state) {
        // The same form, encoded by libsoup itself.
        auto value = [](std::size_t index) { return requestForm[index].second.c_str(); };
        char* form = soup_form_encode("appId", value(0), "signature", value(1), "platform", value(2), "token",
            value(3), "deviceId", value(4), "gameName", value(5), "page", value(6), nullptr);
        SoupMessage* message = soup_message_new_from_encoded_form(SOUP_METHOD_POST, url.c_str(), form);
        bool done = false;
        soup_session_send_and_read_async(
            session, message, G_PRIORITY_DEFAULT, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer flag) {
                GBytes* body = soup_session_send_and_read_finish(SOUP_SESSION(source), result, nullptr);
                benchmark::DoNotOptimize(body);
                if (body)
                    g_bytes_unref(body);
                *static_cast<bool*>(flag) = true;
            },
            &done);
        if (!RunLoop::runUntil([&done] { return done; }))
            state.SkipWithError("no reply");
        g_object_unref(message);
        server.clearRequests();
    }
    g_object_unref(session);
}
BENCHMARK(bareSoupPostRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
