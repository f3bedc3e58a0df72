#pragma once

#include <vector>

// The nested CFRunLoopRun calls active on the main thread, innermost last, each with the flag that
// a stop sets. Touched from the main thread only.
class NestedRunStack {
public:
    static NestedRunStack& shared();

    // Starts a run and returns its depth (1 for the outermost).
    int push();
    void pop();
    int depth() const { return static_cast<int>(stopped_.size()); }
    bool isStopped(int runDepth) const;
    // Marks the innermost run; with no run active it does nothing.
    void stopInnermost();
    // True between a stop and the end of the callout that made it: queued work then waits for the
    // enclosing loop instead of running inside a run that is about to return.
    bool innermostStopped() const { return !stopped_.empty() && stopped_.back(); }

private:
    NestedRunStack() = default;
    std::vector<bool> stopped_;
};
