#pragma once

#include <functional>
#include <memory>

class DispatchQueue;

// A repeating timer source, created suspended. schedule() sets the first deadline (seconds from
// now on the current Clock) and the repeat interval (0 = fire once); resume() starts it. A timer
// whose deadline has already passed fires at once when resumed. cancel() stops it for good; the
// handler is never called after cancel() returns on the main thread.
//
// A timer that falls behind (suspended past several deadlines, or a busy queue) fires once and
// keeps its phase, as a coalescing dispatch source does, instead of firing a burst. Cancelling
// releases the handler, which breaks the usual cycle of a handler that holds its own timer.
// Destroying the last handle cancels the timer; resuming more often than suspending is ignored.
// The leeway is accepted and ignored: timers fire at their deadlines.
class DispatchSourceTimer : public std::enable_shared_from_this<DispatchSourceTimer> {
public:
    static std::shared_ptr<DispatchSourceTimer> create(DispatchQueue& queue);
    ~DispatchSourceTimer();

    void schedule(double deadlineFromNow, double interval, double leeway = 0);
    // Re-arms to "never" (the distant future, no repeat).
    void scheduleNever();
    void setEventHandler(std::function<void()> handler);
    void resume();
    void suspend();
    void cancel();
    bool isCancelled() const;
    bool isSuspended() const;

    // Tests: cancels every timer of the process that is still alive.
    static void cancelAllForTesting();

private:
    explicit DispatchSourceTimer(DispatchQueue& queue);
    struct State;
    std::shared_ptr<State> state_;
};
