#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "service/ApiRequest.h"

// The goods list request's narrowing and order, read once from the request: the price range
// ("low_high", either side may be empty), the trade type ("b"), a search key in the title, the
// filter string ("sx": "12a3|5-15a7", a good must carry one of a group's values for every group),
// the chosen services (a service's "item" sent as a key with a value) and the sort code ("o":
// -1 default, 5 unit price, 2 price high first, 1 price low first, 0 newest first), and for the
// similar goods the reference's price ("likePrice"): goods from half to twice its price,
// those at exactly that price taken for the reference itself and left out. Pieces it cannot read
// narrow nothing.
class GoodsQuery {
public:
    GoodsQuery(const ApiRequest& request, const JSON& services);

    bool matches(const JSON& good) const;
    void sort(std::vector<JSON>& goods) const;

private:
    bool isPricedLike(const Decimal& price) const;

    std::optional<Decimal> low_;
    std::optional<Decimal> high_;
    std::optional<Decimal> likePrice_;
    std::string tradeType_;
    std::string key_;
    std::map<std::string, std::vector<std::string>> options_;
    std::vector<std::string> services_;
    std::string sort_;
};
