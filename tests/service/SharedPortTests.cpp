#include <algorithm>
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
#include "tests/service/ServiceThread.h"
#include "tests/service/TLSClientConnection.h"
#include "tests/service/TLSExchange.h"

namespace {

// The service's program facing clients that open connections and say nothing more, as a browser
// and the app reach it meanwhile. The program runs in a process of its own: the TLS side loads
// GIO's TLS module, whose thread-local data the leak checker cannot scan, and a descriptor limit
// must not touch the tests. Tests that need smaller limits than the program's (an idle time of
// seconds) run the service in-process and talk plain HTTP only.
class SharedPortTests : public ::testing::Test {
protected:
    // Generous: each wait is a bound that only a service that does not answer reaches.
    static constexpr int replyTimeoutSeconds = 30;

    static std::uint16_t portOf(const ServiceThread& service)
    {
        return static_cast<std::uint16_t>(std::stoi(service.baseURL().substr(service.baseURL().rfind(':') + 1)));
    }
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
    // Connections that finish a TLS handshake and then wait, as many as can be made up to `count`.
    static std::vector<TLSClientConnection> stalledHandshakes(std::uint16_t port, std::size_t count)
    {
        std::vector<TLSClientConnection> clients;
        while (clients.size() < count) {
            TLSClientConnection client(port, 5);
            if (!client.ready())
                break;
            clients.push_back(std::move(client));
        }
        return clients;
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
    // Connections that say nothing: the service keeps each until its deadline, as many as it may
    // keep waiting to be sorted, which is more than it has descriptors for here. (Connections
    // handed to the server are capped below the limit.)
    auto held = stalledClients(port, 2 * descriptorLimit, "");
    ASSERT_GT(held.size(), descriptorLimit) << "the service's descriptors did not run out";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_GE(program.openDescriptors(), static_cast<long>(descriptorLimit)) << "the service's descriptors did not run out";

    const double processorBefore = program.processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(program.processorSeconds() - processorBefore, elapsed.count() / 2) << "the accept loop spins";
    EXPECT_LT(std::filesystem::file_size(errors), 4096u) << "the log fills with warnings";

    held.clear();
    EXPECT_TRUE(answersPlainRequest(port));
}

// Tests that clients that send a first byte, or finish a TLS handshake, and then say nothing, past
// the number of descriptors the service has, neither keep a browser from being answered over TLS
// nor the app over plain HTTP: the connections handed to the server are capped below the limit,
// a new one closing the oldest.
TEST_F(SharedPortTests, StalledClientsPastTheDescriptorLimitStarveNoClient)
{
    constexpr unsigned descriptorLimit = 256;
    RunningProgram program(settingsFile, { descriptorLimit, {} });
    const auto port = program.port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(answersOverTLS(port)) << "the TLS module and the certificate are ready";

    const auto quietOverTLS = stalledHandshakes(port, 40);
    const auto quietPlain = stalledClients(port, descriptorLimit + 40, "G");
    ASSERT_EQ(quietOverTLS.size(), 40u);
    ASSERT_EQ(quietPlain.size(), descriptorLimit + 40);
    EXPECT_TRUE(answersPlainRequest(port));
    EXPECT_TRUE(answersOverTLS(port));
}

// Tests that a connection handed to the server that goes quiet, after its first byte or part of
// its request, is closed once the idle time has passed, while one whose client keeps sending,
// each piece within the idle time, is answered however long its request takes in all.
TEST_F(SharedPortTests, HandedConnectionsAreClosedOnceIdle)
{
    ServiceThread service({ .idleSeconds = 2, .mostOpen = {} });
    ASSERT_TRUE(service.started()) << service.error();
    const auto port = portOf(service);

    // Bounds well past the idle time: only a connection the service keeps reaches them.
    LoopbackSocket firstByte(port, 10);
    LoopbackSocket partRequest(port, 10);
    ASSERT_TRUE(firstByte.send("G"));
    ASSERT_TRUE(partRequest.send("GET /api/Nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n"));

    LoopbackSocket slow(port, 10);
    const std::string request = "GET /api/Nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (std::size_t sent = 0; sent < request.size(); sent += 4) {
        ASSERT_TRUE(slow.send(request.substr(sent, 4)));
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(slow.receiveAll().starts_with("HTTP/1.1 404"));
    EXPECT_TRUE(firstByte.closedByPeer());
    EXPECT_TRUE(partRequest.closedByPeer());
}

// Tests that past the cap on connections handed to the server, the oldest are closed (they have
// waited longest) and a new client is answered.
TEST_F(SharedPortTests, PastTheCapTheOldestHandedConnectionsAreClosed)
{
    constexpr std::size_t mostOpen = 4;
    ServiceThread service({ .idleSeconds = 60, .mostOpen = mostOpen });
    ASSERT_TRUE(service.started()) << service.error();
    const auto port = portOf(service);

    auto quiet = stalledClients(port, 10, "G");
    ASSERT_EQ(quiet.size(), 10u);
    EXPECT_TRUE(answersPlainRequest(port));
    EXPECT_TRUE(quiet.front().closedByPeer());
    EXPECT_TRUE(quiet.back().stillOpen());
    // The answered request took the place of one more.
    const auto open = std::count_if(quiet.begin(), quiet.end(), [](const LoopbackSocket& client) { return client.stillOpen(); });
    EXPECT_EQ(open, static_cast<long>(mostOpen - 1));
}

} // namespace
