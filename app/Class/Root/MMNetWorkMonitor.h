#pragma once

#include <memory>

#include "platform/rx/Variable.h"

class Reachability;

// Whether the network is usable, as one observable Boolean. It starts true whatever the network
// does and moves only when the watched public host's reachability changes; observers hear a value
// only when it differs from the current one, always on the main queue.
class MMNetWorkMonitor final : public std::enable_shared_from_this<MMNetWorkMonitor> {
public:
    // The instance; the first use makes it and starts watching.
    static MMNetWorkMonitor& shared();
    // Tests: drops the instance (and stops its watching); the next shared() starts anew.
    static void resetSharedForTesting();

    ~MMNetWorkMonitor();
    MMNetWorkMonitor(const MMNetWorkMonitor&) = delete;
    MMNetWorkMonitor& operator=(const MMNetWorkMonitor&) = delete;

    // The notifier watching the host; none when it could not be made.
    std::shared_ptr<Reachability> reach;
    rx::Variable<bool> reachable { true };

    // Installs the notifier's two blocks.
    void setupReachableBlocks();

private:
    MMNetWorkMonitor() = default;
    static std::shared_ptr<MMNetWorkMonitor> make();
    // On the main queue: assigns the state unless `reachable` already holds it.
    void report(bool isReachable);
};
