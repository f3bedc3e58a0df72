#pragma once

#include <functional>
#include <string>

// Queues of work, as the program's run loop sees them. The main queue runs on the GLib main
// context of the main thread, in FIFO order, one block per callout, also inside nested run loops.
// The global queue runs blocks off the main thread (a small thread pool).
//
// Blocks that wait for a deadline (asyncAfter, timer sources) are delivered to their queue when
// the deadline passes. Under a ManualClock a background queue's timed blocks run at once on the
// thread that reaches the deadline (the main thread, or the one calling advance()), so timed
// behaviour stays deterministic in tests; their hops to the main queue keep their order.
class DispatchQueue {
public:
    static DispatchQueue& main();
    static DispatchQueue& global();
    // A concurrent queue of its own (runs off the main thread like the global one).
    static DispatchQueue& named(const std::string& label);

    void async(std::function<void()> block);
    // Runs block once `seconds` have passed on the current Clock.
    void asyncAfter(double seconds, std::function<void()> block);
    bool isMain() const;
    const std::string& label() const { return label_; }

    // The process's first thread, which owns GLib's default main context.
    static bool isMainThread();

    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

private:
    friend class DispatchSourceTimer;

    explicit DispatchQueue(std::string label, bool main);
    // Hands over a block whose deadline has passed.
    void deliverTimed(std::function<void()> block);

    std::string label_;
    bool main_;
};
