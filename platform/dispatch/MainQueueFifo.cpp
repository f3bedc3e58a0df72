#include "platform/dispatch/MainQueueFifo.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/NestedRunStack.h"

MainQueueFifo& MainQueueFifo::shared()
{
    // Never destroyed: other threads may still post while the process exits.
    static auto* fifo = new MainQueueFifo();
    return *fifo;
}

MainQueueFifo::MainQueueFifo()
    : source_(
          "main queue",
          [this]() -> std::optional<double> {
              if (isEmpty() || NestedRunStack::shared().innermostStopped())
                  return std::nullopt;
              return 0.0;
          },
          [this] { runNext(); })
{
}

void MainQueueFifo::post(std::function<void()> block)
{
    if (!block)
        return;
    {
        std::lock_guard lock(mutex_);
        blocks_.push_back(std::move(block));
    }
    if (!DispatchQueue::isMainThread())
        MainContextSource::wakeMainContext();
}

bool MainQueueFifo::isEmpty() const
{
    std::lock_guard lock(mutex_);
    return blocks_.empty();
}

void MainQueueFifo::clear()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(blocks_);
    }
}

void MainQueueFifo::runNext()
{
    if (NestedRunStack::shared().innermostStopped())
        return;
    std::function<void()> block;
    {
        std::lock_guard lock(mutex_);
        if (blocks_.empty())
            return;
        block = std::move(blocks_.front());
        blocks_.pop_front();
    }
    block();
}
