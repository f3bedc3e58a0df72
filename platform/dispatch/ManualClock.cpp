#include "platform/dispatch/ManualClock.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainContextSource.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/TimerQueue.h"

#include <algorithm>
#include <cmath>

bool ManualClock::isCurrent()
{
    return dynamic_cast<const ManualClock*>(&Clock::current()) != nullptr;
}

void ManualClock::advance(double seconds)
{
    const double target = now_ + (std::isfinite(seconds) && seconds > 0 ? seconds : 0);
    auto& timers = TimerQueue::shared();
    if (&Clock::current() != this || !DispatchQueue::isMainThread()) {
        now_ = target;
        MainContextSource::wakeMainContext();
        return;
    }
    // Each step fires what is due and lets the main-queue work it queued run before time moves on.
    const auto settle = [&timers, this] {
        while (timers.fireNextDue(now_)) {
        }
        RunLoop::runUntilIdle();
    };
    settle();
    for (auto next = timers.earliestDeadline(); next && *next <= target; next = timers.earliestDeadline()) {
        now_ = std::max(now_.load(), *next);
        settle();
    }
    now_ = target;
    settle();
}
