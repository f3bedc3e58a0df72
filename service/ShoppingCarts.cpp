/*
 * Keeps each user's cart as a vector of entries in a map keyed by user id, plus a list of
 * checked-out goods numbers per user and game server. change() is the only way goods enter a cart
 * and counts move, remove() takes goods out of both the cart and that server's check-out list, and
 * checkOut()/checkedOut() store and read the list for the order form.
 */
#include "service/ShoppingCarts.h"

#include <algorithm>

ShoppingCarts::Change ShoppingCarts::change(std::string_view userId, std::string_view commodityNo,
    std::string_view serverId, int delta, int limit)
{
    // Indexing creates an empty cart for an unknown user even when the change below is then
    // refused; count() still reads 0 for it.
    auto& cart = carts_[std::string(userId)];
    auto entry = std::find_if(cart.begin(), cart.end(), [&](const Entry& held) { return held.commodityNo == commodityNo; });
    const int current = entry == cart.end() ? 0 : entry->choiceNumber;
    // The sum is widened to long before it is compared with `limit` and 1.
    const long wanted = static_cast<long>(current) + delta;
    // The full-cart check comes first, so a new goods in a full cart reports cartFull even when
    // its count would also be out of range.
    if (entry == cart.end() && cart.size() >= capacity)
        return { Outcome::cartFull, current };
    // Example: current 2, delta 3, limit 4 gives wanted 5, so the result is overLimit with the
    // count still 2.
    if (wanted > limit)
        return { Outcome::overLimit, current };
    // Example: current 1, delta -1 gives 0, which is refused; taking goods out goes through
    // remove(), not a zero count.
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

std::vector<ShoppingCarts::Entry> ShoppingCarts::entries(std::string_view userId, std::string_view serverId) const
{
    std::vector<Entry> found;
    for (const Entry& entry : entries(userId)) {
        if (entry.serverId == serverId)
            found.push_back(entry);
    }
    return found;
}

std::size_t ShoppingCarts::remove(std::string_view userId, std::string_view serverId,
    const std::vector<std::string>& numbers)
{
    const auto named = [&](const std::string& number) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };
    std::size_t removed = 0;
    if (auto cart = carts_.find(userId); cart != carts_.end()) {
        // Only entries of this server whose number is named go; the same number held under another
        // server stays.
        removed = std::erase_if(cart->second, [&](const Entry& entry) { return entry.serverId == serverId && named(entry.commodityNo); });
    }
    // The check-out list is pruned even when the user has no cart, but `removed` counts cart
    // entries only.
    if (auto pending = checkOuts_.find(checkOutKey(userId, serverId)); pending != checkOuts_.end())
        std::erase_if(pending->second, named);
    return removed;
}

std::string ShoppingCarts::checkOutKey(std::string_view userId, std::string_view serverId)
{
    // The newline keeps "ab"+"c" and "a"+"bc" apart, as long as neither id holds a newline.
    return std::string(userId) + '\n' + std::string(serverId);
}

void ShoppingCarts::checkOut(std::string_view userId, std::string_view serverId, std::vector<std::string> numbers)
{
    // A new check-out of the same user and server overwrites the earlier list.
    checkOuts_[checkOutKey(userId, serverId)] = std::move(numbers);
}

std::vector<std::string> ShoppingCarts::checkedOut(std::string_view userId, std::string_view serverId) const
{
    auto found = checkOuts_.find(checkOutKey(userId, serverId));
    return found == checkOuts_.end() ? std::vector<std::string> {} : found->second;
}
