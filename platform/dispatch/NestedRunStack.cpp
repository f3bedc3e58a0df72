#include "platform/dispatch/NestedRunStack.h"

NestedRunStack& NestedRunStack::shared()
{
    static NestedRunStack stack;
    return stack;
}

int NestedRunStack::push()
{
    stopped_.push_back(false);
    return depth();
}

void NestedRunStack::pop()
{
    if (!stopped_.empty())
        stopped_.pop_back();
}

bool NestedRunStack::isStopped(int runDepth) const
{
    if (runDepth < 1 || runDepth > depth())
        return true;
    return stopped_[static_cast<std::size_t>(runDepth - 1)];
}

void NestedRunStack::stopInnermost()
{
    if (!stopped_.empty())
        stopped_.back() = true;
}
