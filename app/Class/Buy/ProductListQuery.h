#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

// What the goods list asks the service for: the game, area, server and goods type, the price
// range, trade type, search key, sort code, filter string and extra filter keys. Every value is
// sent as text except the page and the page size.
struct ProductListQuery {
    std::string gameId;
    std::string areaId;
    std::string serverId;
    std::string typeId;
    std::string price;
    std::string tradeType;
    std::string key;
    std::string sort = "-1";
    std::string sx;
    // Extra keys chosen on the filter screen; each replaces a key of its name.
    std::map<std::string, std::string> filter;

    static constexpr int pageSize = 20;

    // The parameters of one page, in the order the service documents them.
    RequestParameters parameters(int page) const;

    // "low_high"; empty when both bounds are empty, so one bound alone reads "10_" or "_99".
    static std::string priceRange(std::string_view low, std::string_view high);

    friend bool operator==(const ProductListQuery&, const ProductListQuery&) = default;
};

// The sort menu's rows ({"name", "id"}; the id is the query's sort code), the default first.
JSON productSortRows();
// The sort row in force until the user picks another: {"name": "默认排序", "id": "-1"}.
JSON defaultSortRow();
// The sort code of the unit-price sort, which the service may switch off.
inline constexpr int kUnitPriceSortCode = 5;
