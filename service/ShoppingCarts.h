#pragma once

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

private:
    std::map<std::string, std::vector<Entry>, std::less<>> carts_;
};
