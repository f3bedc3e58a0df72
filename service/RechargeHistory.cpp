#include "service/RechargeHistory.h"

#include <algorithm>

void RechargeHistory::remember(std::string_view userId, Kind kind, const std::string& value)
{
    auto& values = entries_[{ std::string(userId), kind }];
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
    values.insert(values.begin(), value);
}

std::vector<std::string> RechargeHistory::list(std::string_view userId, Kind kind) const
{
    const auto found = entries_.find({ std::string(userId), kind });
    return found == entries_.end() ? std::vector<std::string> {} : found->second;
}
