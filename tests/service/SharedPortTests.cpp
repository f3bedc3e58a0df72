#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "service/SharedPortListener.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/service/LoopbackSocket.h"
#include "tests/service/RunningProgram.h"
#include "tests/service/TLSExchange.h"

namespace {

// The service's program facing clients that open connections and say nothing more, as a browser
// and the app reach it meanwhile. The program runs in a process of its own: the TLS side loads
// GIO's TLS module, whose thread-local data the leak checker cannot scan, and a descriptor limit
// must not touch the tests.
class SharedPortTests : public ::testing::Test {
protected:
    // Generous: each wait is a bound that only a service that does not answer reaches.
    static constexpr int replyTimeoutSeconds = 30;

    static bool answersPlainRequest(std::uint16_t port)
    {
        LoopbackSocket socket(port, replyTimeoutSeconds);
        socket.send("GET /api/Nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        return socket.receiveAll().starts_with("HTTP/1.1 404");
    }
    static bool answersOverTLS(std::uint16_t port)
    {
        const auto reply = exchangeOverTLS(
            port, "GET /BindMobile.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", replyTimeoutSeconds);
        return reply && reply->starts_with("HTTP/1.1 200");
    }
    // Connections that send `bytes` and then wait, as many as can be opened up to `count`.
    static std::vector<LoopbackSocket> stalledClients(std::uint16_t port, std::size_t count, const std::string& bytes)
    {
        std::vector<LoopbackSocket> clients;
        while (clients.size() < count) {
            LoopbackSocket client(port, 5);
            if (!client.send(bytes))
                break;
            clients.push_back(std::move(client));
        }
        return clients;
    }

    TemporaryFolder folder;
    std::string settingsFile = (folder.path() / "settings.json").string();
};

// Tests that a connection that never sends its first byte, and one that sends only the first byte
// of a TLS handshake, are closed by the service once their time to be sorted has passed.
TEST_F(SharedPortTests, StalledConnectionsAreClosedAtTheirDeadline)
{
    RunningProgram program(settingsFile);
    const auto port = program.port();
    ASSERT_NE(port, 0);
    LoopbackSocket silent(port, 3 * SharedPortListener::sortingDeadlineSeconds);
    LoopbackSocket halfHandshake(port, 3 * SharedPortListener::sortingDeadlineSeconds);
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(halfHandshake.send("\x16"));
    EXPECT_TRUE(silent.closedByPeer());
    EXPECT_TRUE(halfHandshake.closedByPeer());
    EXPECT_TRUE(answersOverTLS(port));
}

// Tests that two hundred clients that open a TLS handshake and wait neither keep a browser from
// being answered over TLS (nor the app over plain HTTP) nor swell the service: the handshakes
// running at once are capped and the connections are made without the system's trusted
// certificates (read anew for each, they weighed megabytes).
TEST_F(SharedPortTests, ManyStalledHandshakesNeitherStarveAClientNorSwellTheService)
{
    RunningProgram program(settingsFile);
    const auto port = program.port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(answersOverTLS(port)) << "the TLS module and the certificate are ready";
    const long memoryBefore = program.residentMegabytes();

    const auto stalled = stalledClients(port, 200, "\x16");
    EXPECT_EQ(stalled.size(), 200u);
    EXPECT_TRUE(answersPlainRequest(port));
    EXPECT_TRUE(answersOverTLS(port));
    EXPECT_LT(program.residentMegabytes() - memoryBefore, 64);
    EXPECT_LT(program.threads(), 30) << "each handshake holds a worker thread";
}

// Tests that when the service has no descriptor left for a waiting connection, its accept loop
// backs off instead of spinning and writing a warning at every turn, and accepts again once
// descriptors are free.
TEST_F(SharedPortTests, AcceptingBacksOffWhenDescriptorsRunOut)
{
    constexpr unsigned descriptorLimit = 64;
    const std::filesystem::path errors = folder.path() / "errors.log";
    RunningProgram program(settingsFile, { descriptorLimit, errors.string() });
    const auto port = program.port();
    ASSERT_NE(port, 0);
    // Requests begun and never finished: the service keeps each connection open.
    auto held = stalledClients(port, 2 * descriptorLimit, "GET / HTTP/1.1\r\n");
    ASSERT_GT(held.size(), descriptorLimit) << "the service's descriptors did not run out";
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const double processorBefore = program.processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(program.processorSeconds() - processorBefore, elapsed.count() / 2) << "the accept loop spins";
    EXPECT_LT(std::filesystem::file_size(errors), 4096u) << "the log fills with warnings";

    held.clear();
    EXPECT_TRUE(answersPlainRequest(port));
}

} // namespace
