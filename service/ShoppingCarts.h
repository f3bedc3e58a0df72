#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The users' shopping carts in the demo: per user, the goods put in it with their game server and
// the count chosen, in the order they were first added. They live for the run only.
class ShoppingCarts {
public:
    struct Entry {
        std::string commodityNo;
        std::string serverId;
        int choiceNumber = 0;
    };

    // At most this many different goods in one cart.
    static constexpr std::size_t capacity = 20;

    enum class Outcome { changed, overLimit, belowOne, cartFull };
    struct Change {
        Outcome outcome = Outcome::changed;
        // The entry's count after the change (before it, when refused).
        int choiceNumber = 0;
    };

    // Changes the count of the goods in the user's cart by `delta`; a goods not in the cart yet is
    // added (for the given server). The count stays within 1 and `limit` (the goods' stock), and a
    // full cart takes no new goods: such changes are refused and nothing changes.
    Change change(std::string_view userId, std::string_view commodityNo, std::string_view serverId, int delta,
        int limit);
    // How many different goods the user's cart holds.
    int count(std::string_view userId) const;
    std::vector<Entry> entries(std::string_view userId) const;
    // The entries of one game server, in the order they were first added.
    std::vector<Entry> entries(std::string_view userId, std::string_view serverId) const;
    // Takes the numbered goods of the server out of the user's cart (numbers it does not hold are
    // passed over) and out of that server's check-out; returns how many went.
    std::size_t remove(std::string_view userId, std::string_view serverId, const std::vector<std::string>& numbers);

    // The goods of a server the user last handed to the check-out, for the order form of several
    // goods; a new check-out of the server replaces it.
    void checkOut(std::string_view userId, std::string_view serverId, std::vector<std::string> numbers);
    std::vector<std::string> checkedOut(std::string_view userId, std::string_view serverId) const;

private:
    static std::string checkOutKey(std::string_view userId, std::string_view serverId);

    std::map<std::string, std::vector<Entry>, std::less<>> carts_;
    std::map<std::string, std::vector<std::string>, std::less<>> checkOuts_;
};
