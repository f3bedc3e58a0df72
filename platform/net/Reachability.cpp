#include "platform/net/Reachability.h"

#include <vector>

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
{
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
    changedHandler_ = g_signal_connect(g_network_monitor_get_default(), "network-changed",
        G_CALLBACK(&Reachability::onNetworkChanged), this);
    check();
    return true;
}

void Reachability::stopNotifier()
{
    if (!started_)
        return;
    started_ = false;
    g_signal_handler_disconnect(g_network_monitor_get_default(), changedHandler_);
    changedHandler_ = 0;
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
    pendingCheck_ = g_cancellable_new();
    GObjectPtr<GSocketConnectable> address(g_network_address_new(hostName_.c_str(), checkedPort));
    g_network_monitor_can_reach_async(g_network_monitor_get_default(), address.get(), pendingCheck_,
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
