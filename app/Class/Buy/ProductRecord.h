#pragma once

#include <set>
#include <string>

#include "platform/foundation/JSON.h"

// The product record: the server's description of one listed goods item, the data of the commodity
// information request, read by key where it is used (a missing key reads as its empty value). A
// screen keeps JSON null until the first record has arrived; a reply without data gives an empty
// text instead, which is a record all of whose keys read empty.

// Whether a record has arrived.
bool hasProductRecord(const JSON& record);

// What a record says about buying its goods: buyable ("canBuy"); replaced by another listing whose
// number to load instead is `text` ("NewCommodityNo", only when not buyable); or not buyable, with
// the banner text `text` ("statusInfo").
struct ProductAvailability {
    enum class Kind { buyable, replaced, notBuyable };
    Kind kind = Kind::notBuyable;
    std::string text;

    bool operator==(const ProductAvailability&) const = default;
};
ProductAvailability productAvailability(const JSON& record);

// The successor numbers a screen has followed since its last settled record. A server that keeps
// naming a successor (the same number again, a number seen before, or new numbers without end)
// would keep the screen loading; the chain stops at a repeat or after `limit` steps, and the screen
// then shows the record as not buyable.
class ProductSuccessorChain {
public:
    static constexpr std::size_t limit = 5;

    // Whether to load `successor` after `current`; records the step when it does.
    bool follow(const std::string& current, const std::string& successor);
    // A record settled (buyable or not): the next successor starts a new chain.
    void reset() { seen_.clear(); }

private:
    std::set<std::string> seen_;
};
