#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gio/gio.h>

// Tells whether one host can be reached, on GLib's network monitor: checked when notifying
// starts and again whenever the machine's network changes. The reachable block runs when the host
// becomes reachable, the unreachable block when it stops being so; each runs on the main queue,
// once per change (the first check counts as a change from "unknown").
//
// The loopback interface is always up, so a loopback host (a service on this machine) would never
// be reported unreachable: for one, the notifier follows whether the desktop has a network at all.
//
// Tests switch every notifier of the process to a forced state with forceState(); while forced,
// the network monitor is ignored.
class Reachability : public std::enable_shared_from_this<Reachability> {
public:
    using Block = std::function<void()>;

    // Null when the host name is empty (nothing can be watched).
    static std::shared_ptr<Reachability> create(const std::string& hostName);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    void setReachableBlock(Block block) { reachableBlock_ = std::move(block); }
    void setUnreachableBlock(Block block) { unreachableBlock_ = std::move(block); }
    // Starts watching; false when already started.
    bool startNotifier();
    void stopNotifier();

    const std::string& hostName() const { return hostName_; }
    // The last state reported; nullopt before the first check has finished.
    std::optional<bool> isReachable() const { return reachable_; }

    // Tests: nullopt hands the notifiers back to the network monitor (and re-checks).
    static void forceState(std::optional<bool> state);
    static std::optional<bool> forcedState();
    // Tests: the network monitor that notifiers started from now on ask; null for the desktop's.
    static void setNetworkMonitorForTesting(GNetworkMonitor* monitor);

    // Whether the host names this machine: "localhost" (and names below it) or a loopback address.
    static bool isLoopbackHost(const std::string& hostName);

private:
    explicit Reachability(std::string hostName);
    void check();
    void report(bool reachable);
    static void onNetworkChanged(GNetworkMonitor* monitor, gboolean available, gpointer self);
    static void onChecked(GObject* monitor, GAsyncResult* result, gpointer context);

    std::string hostName_;
    bool followsNetworkState_ = false;
    GNetworkMonitor* monitor_ = nullptr;
    Block reachableBlock_;
    Block unreachableBlock_;
    std::optional<bool> reachable_;
    bool started_ = false;
    unsigned long changedHandler_ = 0;
    GCancellable* pendingCheck_ = nullptr;
};
