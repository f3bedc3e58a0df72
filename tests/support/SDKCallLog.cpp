#include "tests/support/SDKCallLog.h"

std::vector<std::string> SDKCallLog::callsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> matching;
    for (const std::string& call : calls_) {
        if (call.starts_with(prefix))
            matching.push_back(call);
    }
    return matching;
}
