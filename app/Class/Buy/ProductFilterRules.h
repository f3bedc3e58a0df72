#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/JSON.h"

// The chosen option values, one list per option group at the group's position.
using OptionChoices = std::vector<std::vector<std::string>>;
using ServiceMap = std::map<std::string, std::string>;

// What the filter screen hands back to the goods list when its done button is pressed.
struct ProductFilterResult {
    std::string low;
    std::string high;
    // The chosen trade type ({"optionName", "optionValue"}) or JSON null.
    JSON tradeType = JSON::null();
    // The filter string "sx".
    std::string sx;
    std::optional<OptionChoices> sxData;
    std::optional<ServiceMap> services;
    std::optional<std::vector<std::string>> serviceNames;
    // False when nothing differs from what the screen was opened with; the rest is then empty.
    bool changed = false;
};

// The filter string: for each group with chosen values, in group order, the group's "itemId", "a"
// and its values joined by "|"; the pieces joined by "-". Empty without any choice.
std::string optionFilterString(const OptionChoices& choices, const JSON& groups);

// The chosen services as query keys: every service row whose "item" is a text equal to a chosen
// name maps that name to the row's "value"; later rows replace earlier ones.
ServiceMap chosenServiceMap(const std::vector<std::string>& names, const JSON& services);

// A price bound as typed: a number when the whole text is one (single precision), else none.
std::optional<float> priceBound(std::string_view text);

// The message that refuses a price range, or none: a low bound at or above the high one is refused.
std::optional<std::string> priceRangeProblem(std::string_view low, std::string_view high);
inline constexpr const char* kPriceRangeMessage = "最低价必须小于最高价";

// The choices that fit the groups: restored choices with one list per group are kept, any other
// number of lists (from a group set that has changed since) becomes one empty list per group.
OptionChoices choicesFittingGroups(const OptionChoices& choices, const JSON& groups);

// Adds the value to the list when absent, else removes its first occurrence.
void toggleChoice(std::vector<std::string>& list, const std::string& value);
