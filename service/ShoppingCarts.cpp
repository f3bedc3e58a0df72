#include "service/ShoppingCarts.h"

#include <algorithm>

ShoppingCarts::Change ShoppingCarts::change(std::string_view userId, std::string_view commodityNo,
    std::string_view serverId, int delta, int limit)
{
    auto& cart = carts_[std::string(userId)];
    auto entry = std::find_if(cart.begin(), cart.end(), [&](const Entry& held) { return held.commodityNo == commodityNo; });
    const int current = entry == cart.end() ? 0 : entry->choiceNumber;
    const long wanted = static_cast<long>(current) + delta;
    if (entry == cart.end() && cart.size() >= capacity)
        return { Outcome::cartFull, current };
    if (wanted > limit)
        return { Outcome::overLimit, current };
    if (wanted < 1)
        return { Outcome::belowOne, current };
    if (entry == cart.end()) {
        cart.push_back({ std::string(commodityNo), std::string(serverId), static_cast<int>(wanted) });
        return { Outcome::changed, static_cast<int>(wanted) };
    }
    entry->choiceNumber = static_cast<int>(wanted);
    return { Outcome::changed, entry->choiceNumber };
}

int ShoppingCarts::count(std::string_view userId) const
{
    auto found = carts_.find(userId);
    return found == carts_.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<ShoppingCarts::Entry> ShoppingCarts::entries(std::string_view userId) const
{
    auto found = carts_.find(userId);
    return found == carts_.end() ? std::vector<Entry> {} : found->second;
}
