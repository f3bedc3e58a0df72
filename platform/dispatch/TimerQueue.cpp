#include "platform/dispatch/TimerQueue.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/NestedRunStack.h"

TimerQueue& TimerQueue::shared()
{
    // Never destroyed: timers may be scheduled from other threads while the process exits.
    static auto* queue = new TimerQueue();
    return *queue;
}

TimerQueue::TimerQueue()
    : source_("timers", [this] { return readyIn(); },
          [this] {
              if (!NestedRunStack::shared().innermostStopped())
                  fireNextDue(Clock::current().now());
          })
{
}

TimerQueue::Token TimerQueue::add(double deadline, std::function<void()> fire)
{
    Token token;
    {
        std::lock_guard lock(mutex_);
        token = nextToken_++;
        entries_.emplace(std::make_pair(deadline, token), std::move(fire));
        deadlines_.emplace(token, deadline);
    }
    // The main context may be sleeping until a later deadline.
    if (!DispatchQueue::isMainThread())
        MainContextSource::wakeMainContext();
    return token;
}

void TimerQueue::remove(Token token)
{
    std::function<void()> dropped;
    std::lock_guard lock(mutex_);
    const auto found = deadlines_.find(token);
    if (found == deadlines_.end())
        return;
    const auto entry = entries_.find(std::make_pair(found->second, token));
    dropped = std::move(entry->second);
    entries_.erase(entry);
    deadlines_.erase(found);
    // `dropped` dies after the lock is released (declared first): it may own a timer whose
    // destruction removes entries itself.
}

std::optional<double> TimerQueue::earliestDeadline() const
{
    std::lock_guard lock(mutex_);
    if (entries_.empty())
        return std::nullopt;
    return entries_.begin()->first.first;
}

bool TimerQueue::fireNextDue(double now)
{
    std::function<void()> fire;
    {
        std::lock_guard lock(mutex_);
        if (entries_.empty() || entries_.begin()->first.first > now)
            return false;
        const auto entry = entries_.begin();
        deadlines_.erase(entry->first.second);
        fire = std::move(entry->second);
        entries_.erase(entry);
    }
    fire();
    return true;
}

void TimerQueue::clear()
{
    std::map<std::pair<double, Token>, std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(entries_);
    deadlines_.clear();
}

std::optional<double> TimerQueue::readyIn() const
{
    if (NestedRunStack::shared().innermostStopped())
        return std::nullopt;
    const std::optional<double> earliest = earliestDeadline();
    if (!earliest)
        return std::nullopt;
    const double remaining = *earliest - Clock::current().now();
    if (remaining <= 0)
        return 0.0;
    // A manual clock moves only in advance(), which fires the entries itself.
    if (ManualClock::isCurrent())
        return std::nullopt;
    return remaining;
}
