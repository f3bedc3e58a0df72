#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

// The nested CFRunLoopRun calls active on the main thread, innermost last, each with its own id
// and the flag that a stop sets. Touched from the main thread only, except innermostRunId(),
// which another thread reads to aim a stop at the run that is innermost when it asks.
class NestedRunStack {
public:
    using RunId = std::uint64_t;

    static NestedRunStack& shared();

    // Starts a run and returns its depth (1 for the outermost).
    int push();
    void pop();
    int depth() const { return static_cast<int>(runs_.size()); }
    bool isStopped(int runDepth) const;
    // Marks the innermost run; with no run active it does nothing.
    void stopInnermost();
    // Marks the run with this id, if it is still running.
    void stop(RunId run);
    // The id of the innermost run; 0 when none runs. Safe from any thread.
    RunId innermostRunId() const { return innermostRunId_.load(); }
    // True between a stop and the end of the callout that made it: queued work then waits for the
    // enclosing loop instead of running inside a run that is about to return.
    bool innermostStopped() const { return !runs_.empty() && runs_.back().stopped; }

    // Pushes a run for the life of the scope, and pops it however the scope ends.
    class Scope {
    public:
        explicit Scope(NestedRunStack& stack)
            : stack_(stack)
            , depth_(stack.push())
        {
        }
        ~Scope() { stack_.pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        int depth() const { return depth_; }

    private:
        NestedRunStack& stack_;
        int depth_;
    };

private:
    struct Run {
        RunId id;
        bool stopped;
    };

    NestedRunStack() = default;
    void publishInnermost();

    std::vector<Run> runs_;
    RunId lastId_ = 0;
    std::atomic<RunId> innermostRunId_ {0};
};
