/*
 * Holds per user the ids of read messages, changed trade choices by type and the set of check-in
 * days, each made on the first write for that user. The readers return empty, none or false for
 * users with no record.
 */
#include "service/UserCenterRecords.h"

bool UserCenterRecords::wasRead(std::string_view userId, int messageId) const
{
    const auto found = read_.find(userId);
    return found != read_.end() && found->second.contains(messageId);
}

void UserCenterRecords::markRead(std::string_view userId, int messageId)
{
    // Indexing creates the user's set on first use; marking a message twice changes nothing.
    read_[std::string(userId)].insert(messageId);
}

std::optional<int> UserCenterRecords::changedChoice(std::string_view userId, int type) const
{
    const auto user = choices_.find(userId);
    if (user == choices_.end())
        return std::nullopt;
    const auto found = user->second.find(type);
    return found == user->second.end() ? std::nullopt : std::optional<int>(found->second);
}

void UserCenterRecords::changeChoice(std::string_view userId, int type, int value)
{
    // A later change of the same type overwrites the earlier value.
    choices_[std::string(userId)][type] = value;
}

// True only for the first check-in of a day; a repeat of the same day string returns false and is
// not counted again.
bool UserCenterRecords::checkIn(std::string_view userId, const std::string& day)
{
    auto found = checkIns_.find(userId);
    if (found == checkIns_.end())
        found = checkIns_.emplace(std::string(userId), std::set<std::string, std::less<>>()).first;
    return found->second.insert(day).second;
}

// Counts distinct day strings, not consecutive days.
std::size_t UserCenterRecords::checkInDays(std::string_view userId) const
{
    const auto found = checkIns_.find(userId);
    return found == checkIns_.end() ? 0 : found->second.size();
}

bool UserCenterRecords::checkedIn(std::string_view userId, std::string_view day) const
{
    const auto found = checkIns_.find(userId);
    return found != checkIns_.end() && found->second.contains(day);
}
