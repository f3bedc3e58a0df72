#include "platform/net/Reachability.h"

#include <vector>

#include "platform/foundation/Text.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/net/GLibPointers.h"

namespace {

// Any port does: the monitor answers from the routing table, not by connecting.
constexpr guint16 checkedPort = 80;

std::optional<bool>& forcedStateStorage()
{
    static std::optional<bool> state;
    return state;
}

GNetworkMonitor*& monitorForTesting()
{
    static GNetworkMonitor* monitor = nullptr;
    return monitor;
}

std::vector<std::weak_ptr<Reachability>>& liveNotifiers()
{
    static std::vector<std::weak_ptr<Reachability>> notifiers;
    return notifiers;
}

struct CheckContext {
    std::weak_ptr<Reachability> notifier;
};

} // namespace

std::shared_ptr<Reachability> Reachability::create(const std::string& hostName)
{
    if (hostName.empty())
        return nullptr;
    std::shared_ptr<Reachability> notifier(new Reachability(hostName));
    auto& notifiers = liveNotifiers();
    std::erase_if(notifiers, [](const auto& weak) { return weak.expired(); });
    notifiers.push_back(notifier);
    return notifier;
}

Reachability::Reachability(std::string hostName)
    : hostName_(std::move(hostName))
    , followsNetworkState_(isLoopbackHost(hostName_))
{
}

bool Reachability::isLoopbackHost(const std::string& hostName)
{
    std::string host = Text::lowercased(hostName);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.ends_with("."))
        host.pop_back();
    if (host == "localhost" || host.ends_with(".localhost"))
        return true;
    GObjectPtr<GInetAddress> address(g_inet_address_new_from_string(host.c_str()));
    return address && g_inet_address_get_is_loopback(address.get());
}

void Reachability::setNetworkMonitorForTesting(GNetworkMonitor* monitor)
{
    if (monitor)
        g_object_ref(monitor);
    if (monitorForTesting())
        g_object_unref(monitorForTesting());
    monitorForTesting() = monitor;
}

Reachability::~Reachability()
{
    stopNotifier();
}

bool Reachability::startNotifier()
{
    if (started_)
        return false;
    started_ = true;
    monitor_ = monitorForTesting() ? monitorForTesting() : g_network_monitor_get_default();
    g_object_ref(monitor_);
    changedHandler_ = g_signal_connect(monitor_, "network-changed", G_CALLBACK(&Reachability::onNetworkChanged), this);
    check();
    return true;
}

void Reachability::stopNotifier()
{
    if (!started_)
        return;
    started_ = false;
    g_signal_handler_disconnect(monitor_, changedHandler_);
    changedHandler_ = 0;
    g_object_unref(monitor_);
    monitor_ = nullptr;
    if (pendingCheck_) {
        g_cancellable_cancel(pendingCheck_);
        g_object_unref(pendingCheck_);
        pendingCheck_ = nullptr;
    }
}

void Reachability::forceState(std::optional<bool> state)
{
    forcedStateStorage() = state;
    for (const auto& weak : liveNotifiers()) {
        if (auto notifier = weak.lock(); notifier && notifier->started_)
            notifier->check();
    }
}

std::optional<bool> Reachability::forcedState()
{
    return forcedStateStorage();
}

void Reachability::onNetworkChanged(GNetworkMonitor*, gboolean, gpointer self)
{
    static_cast<Reachability*>(self)->check();
}

void Reachability::check()
{
    if (pendingCheck_) {
        // Only the newest check may report; an older answer could describe an older network.
        g_cancellable_cancel(pendingCheck_);
        g_object_unref(pendingCheck_);
        pendingCheck_ = nullptr;
    }
    if (auto forced = forcedStateStorage())
        return report(*forced);
    if (followsNetworkState_)
        return report(g_network_monitor_get_network_available(monitor_));
    pendingCheck_ = g_cancellable_new();
    GObjectPtr<GSocketConnectable> address(g_network_address_new(hostName_.c_str(), checkedPort));
    g_network_monitor_can_reach_async(monitor_, address.get(), pendingCheck_,
        &Reachability::onChecked, new CheckContext { weak_from_this() });
}

void Reachability::onChecked(GObject* monitor, GAsyncResult* result, gpointer data)
{
    std::unique_ptr<CheckContext> context(static_cast<CheckContext*>(data));
    GError* error = nullptr;
    bool reachable = g_network_monitor_can_reach_finish(G_NETWORK_MONITOR(monitor), result, &error);
    bool superseded = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (error)
        g_error_free(error);
    auto self = context->notifier.lock();
    if (superseded || !self || forcedStateStorage())
        return;
    self->report(reachable);
}

void Reachability::report(bool reachable)
{
    std::weak_ptr<Reachability> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, reachable] {
        auto self = weakSelf.lock();
        if (!self || !self->started_ || self->reachable_ == reachable)
            return;
        self->reachable_ = reachable;
        const Block& block = reachable ? self->reachableBlock_ : self->unreachableBlock_;
        if (block)
            block();
    });
}
