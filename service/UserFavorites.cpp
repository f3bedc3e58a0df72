/*
 * Keeps each user's favourite commodity numbers in a vector under the user id and searches it
 * linearly, so `list` returns them in the order they were added, and `add` keeps them unique by
 * checking `contains` first.
 */
#include "service/UserFavorites.h"

#include <algorithm>

void UserFavorites::add(std::string_view userId, std::string_view commodityNo)
{
    // A repeated add leaves the number where it first went; only a user's first add creates the
    // map entry.
    if (!contains(userId, commodityNo))
        favorites_[std::string(userId)].emplace_back(commodityNo);
}

bool UserFavorites::remove(std::string_view userId, std::string_view commodityNo)
{
    auto found = favorites_.find(userId);
    if (found == favorites_.end())
        return false;
    auto& numbers = found->second;
    auto at = std::find(numbers.begin(), numbers.end(), commodityNo);
    if (at == numbers.end())
        return false;
    numbers.erase(at);
    return true;
}

void UserFavorites::removeAll(std::string_view userId)
{
    // The user's entry stays in the map, emptied, so a later `list` returns an empty vector just
    // as it does for a user with no entry.
    if (auto found = favorites_.find(userId); found != favorites_.end())
        found->second.clear();
}

bool UserFavorites::contains(std::string_view userId, std::string_view commodityNo) const
{
    auto found = favorites_.find(userId);
    return found != favorites_.end()
        && std::find(found->second.begin(), found->second.end(), commodityNo) != found->second.end();
}

std::vector<std::string> UserFavorites::list(std::string_view userId) const
{
    auto found = favorites_.find(userId);
    return found == favorites_.end() ? std::vector<std::string> {} : found->second;
}
