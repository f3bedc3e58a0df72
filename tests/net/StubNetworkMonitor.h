#pragma once

#include <gio/gio.h>

// A network monitor whose state the test sets, as the desktop's changes when a connection comes and
// goes: while the network is up every address is reachable, while it is down only the loopback
// addresses are (the loopback interface never goes down). Installed for the notifiers that start
// while it lives.
class StubNetworkMonitor {
public:
    StubNetworkMonitor();
    ~StubNetworkMonitor();
    StubNetworkMonitor(const StubNetworkMonitor&) = delete;
    StubNetworkMonitor& operator=(const StubNetworkMonitor&) = delete;

    // Announces the change as the desktop's monitor does.
    void setNetworkUp(bool up);

private:
    GNetworkMonitor* monitor_;
};
