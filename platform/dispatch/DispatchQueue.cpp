#include "platform/dispatch/DispatchQueue.h"

#include "platform/dispatch/MainQueueFifo.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/TimerQueue.h"
#include "platform/dispatch/WorkerPool.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include <unistd.h>

DispatchQueue::DispatchQueue(std::string label, bool main)
    : label_(std::move(label))
    , main_(main)
{
}

// Queues are never destroyed: blocks and timers on other threads keep pointers to them.
DispatchQueue& DispatchQueue::main()
{
    static auto* queue = new DispatchQueue("main", true);
    return *queue;
}

DispatchQueue& DispatchQueue::global()
{
    static auto* queue = new DispatchQueue("global", false);
    return *queue;
}

DispatchQueue& DispatchQueue::named(const std::string& label)
{
    static std::mutex mutex;
    static auto* queues = new std::map<std::string, std::unique_ptr<DispatchQueue>>();
    std::lock_guard lock(mutex);
    auto& queue = (*queues)[label];
    if (!queue)
        queue.reset(new DispatchQueue(label, false));
    return *queue;
}

void DispatchQueue::async(std::function<void()> block)
{
    if (main_)
        MainQueueFifo::shared().post(std::move(block));
    else
        WorkerPool::shared().post(std::move(block));
}

void DispatchQueue::asyncAfter(double seconds, std::function<void()> block)
{
    if (!block || std::isinf(seconds))
        return;
    const double delay = std::isnan(seconds) || seconds < 0 ? 0 : seconds;
    TimerQueue::shared().add(Clock::current().now() + delay,
        [this, timed = std::move(block)]() mutable { deliverTimed(std::move(timed)); });
}

bool DispatchQueue::isMain() const
{
    return main_;
}

bool DispatchQueue::isMainThread()
{
    return gettid() == getpid();
}

void DispatchQueue::deliverTimed(std::function<void()> block)
{
    if (main_)
        MainQueueFifo::shared().post(std::move(block));
    else if (ManualClock::isCurrent())
        block();
    else
        WorkerPool::shared().post(std::move(block));
}
