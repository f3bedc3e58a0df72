#include "platform/dispatch/WorkerPool.h"

#include "platform/dispatch/MainContextSource.h"

#include <algorithm>
#include <chrono>

WorkerPool& WorkerPool::shared()
{
    // Never destroyed: its threads outlive static destruction, so they must not find it gone.
    static auto* pool = new WorkerPool();
    return *pool;
}

WorkerPool::WorkerPool()
{
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([this] { work(); });
        threads_.back().detach();
    }
}

void WorkerPool::post(std::function<void()> block)
{
    if (!block)
        return;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(block));
    }
    wakeWorker_.notify_one();
}

bool WorkerPool::isIdle() const
{
    std::lock_guard lock(mutex_);
    return queued_.empty() && running_ == 0;
}

bool WorkerPool::waitUntilIdle(double timeoutSeconds)
{
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
        [this] { return queued_.empty() && running_ == 0; });
}

void WorkerPool::dropQueued()
{
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(queued_);
    if (running_ == 0)
        becameIdle_.notify_all();
}

void WorkerPool::work()
{
    for (;;) {
        std::function<void()> block;
        {
            std::unique_lock lock(mutex_);
            wakeWorker_.wait(lock, [this] { return !queued_.empty(); });
            block = std::move(queued_.front());
            queued_.pop_front();
            ++running_;
        }
        block();
        // The block's captures die here, off the lock, before the pool counts as idle.
        block = nullptr;
        bool idle;
        {
            std::lock_guard lock(mutex_);
            --running_;
            idle = queued_.empty() && running_ == 0;
        }
        if (idle)
            becameIdle_.notify_all();
        // A nested run waiting for background work re-checks whether anything is left.
        MainContextSource::wakeMainContext();
    }
}
