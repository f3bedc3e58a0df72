#include "app/Class/Buy/ProductFilterRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string optionFilterString(const OptionChoices& choices, const JSON& groups)
{
    std::string filter;
    for (std::size_t group = 0; group < choices.size(); ++group) {
        // An empty value keeps its place: ["", "5"] is "|5".
        std::string joined;
        for (std::size_t index = 0; index < choices[group].size(); ++index)
            joined += (index == 0 ? "" : "|") + choices[group][index];
        if (joined.empty())
            continue;
        if (!filter.empty())
            filter += "-";
        filter += groups[group]["itemId"].stringValue() + "a" + joined;
    }
    return filter;
}

ServiceMap chosenServiceMap(const std::vector<std::string>& names, const JSON& services)
{
    ServiceMap map;
    for (const auto& name : names) {
        for (const auto& service : services.arrayValue()) {
            const JSON item = service["item"];
            if (item.isString() && item.stringValue() == name)
                map[name] = service["value"].stringValue();
        }
    }
    return map;
}

std::optional<float> priceBound(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::string> priceRangeProblem(std::string_view low, std::string_view high)
{
    auto lowValue = priceBound(low);
    auto highValue = priceBound(high);
    if (lowValue && highValue && *lowValue >= *highValue)
        return std::string(kPriceRangeMessage);
    return std::nullopt;
}

OptionChoices choicesFittingGroups(const OptionChoices& choices, const JSON& groups)
{
    const std::size_t groupCount = groups.isArray() ? groups.count() : 0;
    if (choices.size() == groupCount)
        return choices;
    return OptionChoices(groupCount);
}

void toggleChoice(std::vector<std::string>& list, const std::string& value)
{
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
    else
        list.push_back(value);
}
