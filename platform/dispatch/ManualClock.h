#pragma once

#include "platform/foundation/Clock.h"

// A clock that moves only when a test says so. Install it with Clock::install; advance() moves
// time forward and runs, in deadline order on the main thread, every timer and asyncAfter block
// that becomes due, together with the main-queue work they queue.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallTime = 1'765'000'000.0) : wall_(wallTime) {}
    double now() const override { return now_; }
    double wallTime() const override { return wall_ + now_; }
    void advance(double seconds);

private:
    double now_ = 0;
    double wall_;
};
