#include "app/Class/Root/MMNetWorkMonitor.h"

#include <mutex>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Settings.h"
#include "platform/net/Reachability.h"

namespace {

struct SharedMonitor {
    std::mutex mutex;
    std::shared_ptr<MMNetWorkMonitor> instance;
};

SharedMonitor& sharedMonitor()
{
    static SharedMonitor monitor;
    return monitor;
}

} // namespace

MMNetWorkMonitor& MMNetWorkMonitor::shared()
{
    SharedMonitor& monitor = sharedMonitor();
    std::lock_guard lock(monitor.mutex);
    if (!monitor.instance)
        monitor.instance = make();
    return *monitor.instance;
}

void MMNetWorkMonitor::resetSharedForTesting()
{
    std::shared_ptr<MMNetWorkMonitor> retired;
    {
        SharedMonitor& monitor = sharedMonitor();
        std::lock_guard lock(monitor.mutex);
        retired = std::move(monitor.instance);
    }
}

std::shared_ptr<MMNetWorkMonitor> MMNetWorkMonitor::make()
{
    std::shared_ptr<MMNetWorkMonitor> monitor(new MMNetWorkMonitor());
    monitor->reach = Reachability::create(Settings::shared().reachabilityHost());
    if (monitor->reach)
        monitor->reach->startNotifier();
    monitor->setupReachableBlocks();
    return monitor;
}

MMNetWorkMonitor::~MMNetWorkMonitor()
{
    if (reach)
        reach->stopNotifier();
}

void MMNetWorkMonitor::setupReachableBlocks()
{
    if (!reach)
        return;
    const std::weak_ptr<MMNetWorkMonitor> self = weak_from_this();
    auto blockReporting = [self](bool isReachable) {
        return [self, isReachable] {
            DispatchQueue::main().async([self, isReachable] {
                if (auto monitor = self.lock())
                    monitor->report(isReachable);
            });
        };
    };
    reach->setReachableBlock(blockReporting(true));
    reach->setUnreachableBlock(blockReporting(false));
}

void MMNetWorkMonitor::report(bool isReachable)
{
    if (reachable.value() != isReachable)
        reachable.setValue(isReachable);
}
