#include "tests/support/SDKCallLog.h"

void SDKCallLog::append(std::string call)
{
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> SDKCallLog::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> SDKCallLog::callsStartingWith(const std::string& prefix) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> matching;
    for (const std::string& call : calls_) {
        if (call.starts_with(prefix))
            matching.push_back(call);
    }
    return matching;
}

void SDKCallLog::clear()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
}
