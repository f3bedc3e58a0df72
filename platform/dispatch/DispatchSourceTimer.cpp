#include "platform/dispatch/DispatchSourceTimer.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/TimerQueue.h"
#include "platform/foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace {
constexpr double never = std::numeric_limits<double>::infinity();

// A handler often holds views (a countdown holds its button), which must die on the main thread:
// a handler let go elsewhere is handed to the main queue, and dies there.
void releaseOnMainThread(std::shared_ptr<std::function<void()>> handler)
{
    if (handler && !DispatchQueue::isMainThread())
        DispatchQueue::main().async([handler = std::move(handler)] {});
}
} // namespace

// Everything a timer is, shared with the TimerQueue entry that waits for its deadline. An armed
// timer is kept alive by that entry, as the system keeps a running dispatch source.
struct DispatchSourceTimer::State : std::enable_shared_from_this<State> {
    explicit State(DispatchQueue& targetQueue) : queue(targetQueue) {}

    DispatchQueue& queue;
    mutable std::mutex mutex;
    std::shared_ptr<std::function<void()>> handler;
    double deadline = never;
    double interval = 0;
    int suspendCount = 1;
    bool cancelled = false;
    bool deliveryPending = false;
    std::optional<TimerQueue::Token> armed;

    bool isRunning() const { return !cancelled && suspendCount == 0; }

    // With the lock held: puts the timer back in the queue at its deadline, or takes it out.
    void rearm()
    {
        if (armed)
            TimerQueue::shared().remove(*armed);
        armed.reset();
        if (isRunning() && deadline != never)
            armed = TimerQueue::shared().add(deadline, [self = shared_from_this()] { self->fire(); });
    }

    // The deadline passed: sets the next one and sends the event to the queue.
    void fire()
    {
        {
            std::lock_guard lock(mutex);
            armed.reset();
            if (!isRunning())
                return;
            deadline = nextDeadline(Clock::current().now());
            rearm();
            // An event still waiting on its queue covers this one too.
            if (deliveryPending)
                return;
            deliveryPending = true;
        }
        queue.deliverTimed([self = shared_from_this()] { self->deliver(); });
    }

    // The first deadline after `now` in step with the current one, or never for a one-shot timer.
    double nextDeadline(double now) const
    {
        if (interval <= 0)
            return never;
        const double missed = std::floor((now - deadline) / interval);
        const double next = deadline + (std::max(missed, 0.0) + 1) * interval;
        return next > now ? next : next + interval;
    }

    // Runs on the target queue.
    void deliver()
    {
        std::shared_ptr<std::function<void()>> current;
        {
            std::lock_guard lock(mutex);
            deliveryPending = false;
            if (!isRunning())
                return;
            current = handler;
        }
        if (current && *current)
            (*current)();
    }

    void cancel()
    {
        std::shared_ptr<std::function<void()>> released;
        {
            std::lock_guard lock(mutex);
            cancelled = true;
            released.swap(handler);
            rearm();
        }
        // Released after the lock: the handler may own the last handle of this timer.
        releaseOnMainThread(std::move(released));
    }

    // Every timer made, weakly, so tests can break the cycles of timers they never cancelled.
    static std::mutex registryMutex;
    static std::vector<std::weak_ptr<State>>& registry()
    {
        static auto* timers = new std::vector<std::weak_ptr<State>>();
        return *timers;
    }
};

std::mutex DispatchSourceTimer::State::registryMutex;

std::shared_ptr<DispatchSourceTimer> DispatchSourceTimer::create(DispatchQueue& queue)
{
    return std::shared_ptr<DispatchSourceTimer>(new DispatchSourceTimer(queue));
}

DispatchSourceTimer::DispatchSourceTimer(DispatchQueue& queue)
    : state_(std::make_shared<State>(queue))
{
    std::lock_guard lock(State::registryMutex);
    auto& timers = State::registry();
    std::erase_if(timers, [](const std::weak_ptr<State>& timer) { return timer.expired(); });
    timers.push_back(state_);
}

DispatchSourceTimer::~DispatchSourceTimer()
{
    state_->cancel();
}

void DispatchSourceTimer::schedule(double deadlineFromNow, double interval, double)
{
    std::lock_guard lock(state_->mutex);
    if (std::isnan(deadlineFromNow) || deadlineFromNow == never) {
        state_->deadline = never;
    } else {
        state_->deadline = Clock::current().now() + std::max(deadlineFromNow, 0.0);
    }
    state_->interval = std::isfinite(interval) && interval > 0 ? interval : 0;
    state_->rearm();
}

void DispatchSourceTimer::scheduleNever()
{
    schedule(never, 0);
}

void DispatchSourceTimer::setEventHandler(std::function<void()> handler)
{
    auto replacement = std::make_shared<std::function<void()>>(std::move(handler));
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled)
            state_->handler.swap(replacement);
    }
    // The old handler is released after the lock, as in cancel().
    releaseOnMainThread(std::move(replacement));
}

void DispatchSourceTimer::resume()
{
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled || state_->suspendCount == 0)
        return;
    if (--state_->suspendCount == 0)
        state_->rearm();
}

void DispatchSourceTimer::suspend()
{
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled)
        return;
    ++state_->suspendCount;
    state_->rearm();
}

void DispatchSourceTimer::cancel()
{
    state_->cancel();
}

bool DispatchSourceTimer::isCancelled() const
{
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

bool DispatchSourceTimer::isSuspended() const
{
    std::lock_guard lock(state_->mutex);
    return state_->suspendCount > 0;
}

void DispatchSourceTimer::cancelAllForTesting()
{
    std::vector<std::shared_ptr<State>> alive;
    {
        std::lock_guard lock(State::registryMutex);
        for (const auto& timer : State::registry()) {
            if (auto state = timer.lock())
                alive.push_back(std::move(state));
        }
        State::registry().clear();
    }
    for (const auto& state : alive)
        state->cancel();
}


