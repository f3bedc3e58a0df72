#include "app/Class/Buy/ProductListQuery.h"

#include <algorithm>

RequestParameters ProductListQuery::parameters(int page) const
{
    RequestParameters parameters {
        { "gm", gameId },
        { "area", areaId },
        { "srv", serverId },
        { "c", typeId },
        { "price", price },
        { "b", tradeType },
        { "key", key },
        { "o", sort },
        { "sx", sx },
        { "p", page },
        { "ps", pageSize },
    };
    for (const auto& [filterName, value] : filter) {
        const auto& name = filterName;
        auto existing = std::find_if(parameters.begin(), parameters.end(),
            [&name](const auto& parameter) { return parameter.first == name; });
        if (existing != parameters.end())
            existing->second = value;
        else
            parameters.emplace_back(name, value);
    }
    return parameters;
}

std::string ProductListQuery::priceRange(std::string_view low, std::string_view high)
{
    if (low.empty() && high.empty())
        return {};
    return std::string(low) + "_" + std::string(high);
}

JSON productSortRows()
{
    auto row = [](const char* name, const char* id) { return JSON::object({ { "name", name }, { "id", id } }); };
    return JSON::array({
        row("默认排序", "-1"),
        row("单价排序", "5"),
        row("价格最高", "2"),
        row("价格最低", "1"),
        row("最新发布", "0"),
    });
}

JSON defaultSortRow()
{
    return productSortRows()[0];
}
