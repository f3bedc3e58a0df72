#pragma once

#include <memory>

// The run loop's clock, in seconds. The program uses the monotonic system clock; tests install a
// ManualClock and move time forward themselves, so timed behaviour is deterministic. No code reads
// the system time or sleeps directly: timers, asyncAfter and dates all ask the current clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin; drives timers and asyncAfter.
    virtual double now() const = 0;
    // Seconds since 1970-01-01 UTC; drives dates shown to the user.
    virtual double wallTime() const = 0;

    static Clock& current();
    // Installs a clock for the whole process (tests); nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

// The monotonic and wall clocks of the machine.
class SystemClock final : public Clock {
public:
    double now() const override;
    double wallTime() const override;
};
