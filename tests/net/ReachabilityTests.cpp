#include <gtest/gtest.h>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Settings.h"
#include "platform/net/Reachability.h"
#include "tests/net/StubNetworkMonitor.h"
#include "tests/support/EventWait.h"

namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reachability::forceState(std::nullopt);
        notifier.reset();
        RunLoop::resetForTesting();
    }

    void watch(const std::string& host)
    {
        notifier = Reachability::create(host);
        ASSERT_TRUE(notifier);
        notifier->setReachableBlock([this] { reports.push_back("reachable"); });
        notifier->setUnreachableBlock([this] { reports.push_back("unreachable"); });
    }

    std::shared_ptr<Reachability> notifier;
    std::vector<std::string> reports;
};

// Tests that the test switch reaches the blocks once per change, on the main queue, and that
// repeated reports of the same state are not announced again.
TEST_F(ReachabilityTest, ForcedStatesReachObserversOncePerChange)
{
    Reachability::forceState(false);
    watch("reachability.test");
    EXPECT_TRUE(notifier->startNotifier());
    EXPECT_TRUE(reports.empty()) << "blocks run later, on the main queue";
    RunLoop::runUntilIdle();
    EXPECT_EQ(reports, std::vector<std::string>({ "unreachable" }));

    Reachability::forceState(false);
    Reachability::forceState(true);
    Reachability::forceState(true);
    RunLoop::runUntilIdle();
    EXPECT_EQ(reports, std::vector<std::string>({ "unreachable", "reachable" }));
    EXPECT_EQ(notifier->isReachable(), true);

    notifier->stopNotifier();
    Reachability::forceState(false);
    RunLoop::runUntilIdle();
    EXPECT_EQ(reports.size(), 2u) << "a stopped notifier stays quiet";
}

// Tests that a public host is asked of the network monitor's routes, and that a loopback host,
// which those routes always reach, follows whether the desktop has a network: the monitor can then
// report it unreachable and reachable again.
TEST_F(ReachabilityTest, LoopbackHostsFollowTheNetworkState)
{
    StubNetworkMonitor network;
    network.setNetworkUp(false);
    watch("203.0.113.7");
    notifier->startNotifier();
    ASSERT_TRUE(waitForEvent([&] { return !reports.empty(); }));
    network.setNetworkUp(true);
    ASSERT_TRUE(waitForEvent([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, std::vector<std::string>({ "unreachable", "reachable" }));
    notifier.reset();
    reports.clear();

    watch("127.0.0.1");
    notifier->startNotifier();
    ASSERT_TRUE(waitForEvent([&] { return !reports.empty(); }));
    network.setNetworkUp(false);
    ASSERT_TRUE(waitForEvent([&] { return reports.size() == 2; }));
    network.setNetworkUp(true);
    ASSERT_TRUE(waitForEvent([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports, std::vector<std::string>({ "reachable", "unreachable", "reachable" }));
}

// Tests which host names are this machine's own, that the host watched by default is a public
// one, and that an empty host name gives no notifier.
TEST_F(ReachabilityTest, LoopbackHostNames)
{
    EXPECT_FALSE(Reachability::isLoopbackHost(Settings().reachabilityHost()));
    EXPECT_EQ(Reachability::create(""), nullptr);
    for (const char* host : { "127.0.0.1", "127.8.9.10", "::1", "[::1]", "localhost", "LOCALHOST.", "api.localhost" })
        EXPECT_TRUE(Reachability::isLoopbackHost(host)) << host;
    for (const char* host : { "www.example.com", "203.0.113.7", "localhost.example.com", "128.0.0.1", "::2", "" })
        EXPECT_FALSE(Reachability::isLoopbackHost(host)) << host;
}

} // namespace
