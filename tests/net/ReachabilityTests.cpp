#include <gtest/gtest.h>

#include "platform/dispatch/RunLoop.h"
#include "platform/net/Reachability.h"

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

// Tests that, without a forced state, the network monitor answers for a host (the loopback
// address is always reachable) and that an empty host name gives no notifier.
TEST_F(ReachabilityTest, NetworkMonitorAnswersForAHost)
{
    EXPECT_EQ(Reachability::create(""), nullptr);
    watch("127.0.0.1");
    notifier->startNotifier();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<std::string>({ "reachable" }));
}

} // namespace
