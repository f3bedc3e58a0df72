#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads behind the global and named queues. Blocks run concurrently, in no promised order.
class WorkerPool {
public:
    static WorkerPool& shared();

    void post(std::function<void()> block);
    // No block queued or running.
    bool isIdle() const;
    // Waits up to `timeoutSeconds` of real time for the pool to become idle; returns isIdle().
    bool waitUntilIdle(double timeoutSeconds);
    // Drops the blocks not yet started (tests).
    void dropQueued();

private:
    WorkerPool();
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wakeWorker_;
    std::condition_variable becameIdle_;
    std::deque<std::function<void()>> queued_;
    int running_ = 0;
    std::vector<std::thread> threads_;
};
