#pragma once

#include "platform/foundation/Clock.h"

#include <atomic>

// A clock that moves only when a test says so. Install it with Clock::install; advance() moves
// time forward and runs, in deadline order on the main thread, every timer and asyncAfter block
// that becomes due, together with the main-queue work they queue. Time steps from deadline to
// deadline, so a timer repeating every second fires 60 times in advance(60).
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallTime = 1'765'000'000.0) : wall_(wallTime) {}
    double now() const override { return now_; }
    double wallTime() const override { return wall_ + now_; }
    // Call it on the main thread; on another thread it only moves time and wakes the main context.
    void advance(double seconds);

    // Whether the installed clock is a ManualClock.
    static bool isCurrent();

private:
    // Read by background threads that compute deadlines.
    std::atomic<double> now_ = 0;
    double wall_;
};
