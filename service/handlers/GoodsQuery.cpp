/*
 * Holds one goods list request's filters and sort order, read once by the constructor. matches
 * then tests each generated good against them, and sort orders the goods that passed. A good's
 * price is read through priceOf; when it cannot be parsed it counts as 0, for both filtering and
 * sorting.
 */
#include "service/handlers/GoodsQuery.h"

#include <algorithm>

namespace {

// Always returns at least one part, and empty parts are kept: "a||b" gives "a", "", "b".
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

Decimal priceOf(const JSON& good)
{
    return Decimal::parse(good["price"].stringValue()).value_or(Decimal::fromInteger(0));
}

} // namespace

GoodsQuery::GoodsQuery(const ApiRequest& request, const JSON& services)
    : tradeType_(request.parameter("b"))
    , key_(request.parameter("key"))
    , sort_(request.parameter("o"))
{
    const std::string price = request.parameter("price");
    // The range is read only when "price" contains '_'. A side that does not parse stays unset and
    // bounds nothing.
    if (const auto separator = price.find('_'); separator != std::string::npos) {
        low_ = Decimal::parse(price.substr(0, separator));
        high_ = Decimal::parse(price.substr(separator + 1));
    }
    if (const std::string like = request.parameter("likePrice"); !like.empty())
        likePrice_ = Decimal::parse(like);
    const std::string sx = request.parameter("sx");
    if (!sx.empty()) {
        // For "12a3||5-a9-15a", item 12 gets values 3 and 5. "a9" is skipped for having no item
        // id, and "15a" because it has no values left. A later piece with the same item id
        // replaces an earlier one.
        for (const auto& piece : split(sx, '-')) {
            const auto marker = piece.find('a');
            if (marker == std::string::npos || marker == 0)
                continue;
            auto values = split(piece.substr(marker + 1), '|');
            std::erase(values, std::string());
            if (!values.empty())
                options_[piece.substr(0, marker)] = std::move(values);
        }
    }
    // A service counts as chosen when the request has a non-empty parameter named by its item.
    for (const auto& service : services.arrayValue()) {
        const std::string item = service["item"].stringValue();
        if (!item.empty() && !request.parameter(item).empty())
            services_.push_back(item);
    }
}

bool GoodsQuery::matches(const JSON& good) const
{
    const Decimal price = priceOf(good);
    if ((low_ && price < *low_) || (high_ && price > *high_))
        return false;
    if (likePrice_ && !isPricedLike(price))
        return false;
    if (!tradeType_.empty() && good["tradeType"].stringValue() != tradeType_)
        return false;
    if (!key_.empty() && good["title"].stringValue().find(key_) == std::string::npos)
        return false;
    // Every option group must be satisfied, and within a group any one of its values is enough.
    for (const auto& [itemId, values] : options_) {
        bool carries = false;
        for (const auto& option : good["optionList"].arrayValue()) {
            if (option["itemId"].stringValue() == itemId
                && std::find(values.begin(), values.end(), option["optionValue"].stringValue()) != values.end())
                carries = true;
        }
        if (!carries)
            return false;
    }
    const auto offered = good["services"].arrayValue();
    for (const auto& service : services_) {
        if (std::none_of(offered.begin(), offered.end(), [&](const JSON& item) { return item.stringValue() == service; }))
            return false;
    }
    return true;
}

bool GoodsQuery::isPricedLike(const Decimal& price) const
{
    // Compared doubled, so that no division is needed: like/2 <= price <= 2*like.
    const auto doubled = price.multipliedBy(2);
    const auto lowest = likePrice_->multipliedBy(1);
    const auto highest = likePrice_->multipliedBy(4);
    // With like 100: price 50 doubles to 100, not below 100, so it matches; price 201 doubles to
    // 402, above 400, so it does not. A failed multiplication rejects the good.
    return doubled && lowest && highest && price != *likePrice_ && !(*doubled < *lowest) && !(*highest < *doubled);
}

void GoodsQuery::sort(std::vector<JSON>& goods) const
{
    // Codes other than 0, 1, 2 and 5 leave the order unchanged.
    if (sort_ == "1" || sort_ == "2") {
        const bool ascending = sort_ == "1";
        std::stable_sort(goods.begin(), goods.end(), [ascending](const JSON& a, const JSON& b) {
            return ascending ? priceOf(a) < priceOf(b) : priceOf(b) < priceOf(a);
        });
    } else if (sort_ == "0") {
        std::stable_sort(goods.begin(), goods.end(),
            [](const JSON& a, const JSON& b) { return a["published"].intValue() > b["published"].intValue(); });
    } else if (sort_ == "5") {
        // Price per unit, compared without division: a/sa < b/sb exactly when a*sb < b*sa.
        std::stable_sort(goods.begin(), goods.end(), [](const JSON& a, const JSON& b) {
            // A stock below 1 counts as 1. For a at 10 with stock 5 and b at 6 with stock 2, 10*2
            // = 20 < 6*5 = 30, so a comes first; a failed multiplication is taken as not less.
            const auto stockA = std::max<std::int64_t>(1, a["stock"].intValue());
            const auto stockB = std::max<std::int64_t>(1, b["stock"].intValue());
            const auto left = priceOf(a).multipliedBy(stockB);
            const auto right = priceOf(b).multipliedBy(stockA);
            return left && right && *left < *right;
        });
    }
}
