#include <gtest/gtest.h>

#include "app/Class/Root/MMNetWorkMonitor.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/net/Reachability.h"

namespace {

class ReachabilityTests : public ::testing::Test {
protected:
    void TearDown() override
    {
        subscription.dispose();
        MMNetWorkMonitor::resetSharedForTesting();
        Reachability::forceState(std::nullopt);
        RunLoop::resetForTesting();
    }

    // Observes as the home screen does: ignoring the value held when observing starts.
    void observeChanges()
    {
        subscription = MMNetWorkMonitor::shared().reachable.skip(1).subscribe(
            [this](bool reachable) { changes.push_back(reachable); });
    }

    static void report(bool reachable)
    {
        Reachability::forceState(reachable);
        RunLoop::runUntilIdle();
    }

    std::vector<bool> changes;
    rx::Disposable subscription;
};

// Tests that a monitor started without network holds true until the host is reported unreachable,
// and that each change reaches an observer once.
TEST_F(ReachabilityTests, ChangesReachObserversOnceEach)
{
    Reachability::forceState(false);
    MMNetWorkMonitor& monitor = MMNetWorkMonitor::shared();
    EXPECT_TRUE(monitor.reachable.value());
    ASSERT_TRUE(monitor.reach);
    observeChanges();

    RunLoop::runUntilIdle();
    EXPECT_FALSE(monitor.reachable.value());
    EXPECT_EQ(changes, (std::vector<bool> { false }));

    report(false);
    report(true);
    report(true);
    report(false);
    EXPECT_EQ(changes, (std::vector<bool> { false, true, false }));
}

// Tests that a report of reachable while the monitor already holds true announces nothing.
TEST_F(ReachabilityTests, ReachableAtStartAnnouncesNothing)
{
    Reachability::forceState(true);
    std::vector<bool> values;
    auto all = MMNetWorkMonitor::shared().reachable.subscribe([&](bool reachable) { values.push_back(reachable); });
    RunLoop::runUntilIdle();
    EXPECT_EQ(values, (std::vector<bool> { true }));
    all.dispose();
}

} // namespace
