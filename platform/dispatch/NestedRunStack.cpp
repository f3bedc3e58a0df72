#include "platform/dispatch/NestedRunStack.h"

NestedRunStack& NestedRunStack::shared()
{
    static NestedRunStack stack;
    return stack;
}

int NestedRunStack::push()
{
    runs_.push_back({++lastId_, false});
    publishInnermost();
    return depth();
}

void NestedRunStack::pop()
{
    if (!runs_.empty())
        runs_.pop_back();
    publishInnermost();
}

bool NestedRunStack::isStopped(int runDepth) const
{
    if (runDepth < 1 || runDepth > depth())
        return true;
    return runs_[static_cast<std::size_t>(runDepth - 1)].stopped;
}

void NestedRunStack::stopInnermost()
{
    if (!runs_.empty())
        runs_.back().stopped = true;
}

void NestedRunStack::stop(RunId run)
{
    for (auto& active : runs_) {
        if (active.id == run)
            active.stopped = true;
    }
}

void NestedRunStack::publishInnermost()
{
    innermostRunId_.store(runs_.empty() ? 0 : runs_.back().id);
}
