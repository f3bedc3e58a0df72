#pragma once

#include "platform/dispatch/MainContextSource.h"

#include <deque>
#include <functional>
#include <mutex>

// The main queue's blocks, posted from any thread and run on the main context one block per
// callout, first in first out.
class MainQueueFifo {
public:
    static MainQueueFifo& shared();

    void post(std::function<void()> block);
    bool isEmpty() const;
    // Drops the blocks not yet run (tests).
    void clear();

private:
    MainQueueFifo();
    void runNext();

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> blocks_;
    MainContextSource source_;
};
