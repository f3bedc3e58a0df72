#include "app/Class/Buy/Car/Controller/CartContents.h"

#include <algorithm>

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/MoneyText.h"

namespace {

bool contains(const CartSelection& numbers, const std::string& number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::string numberOf(const JSON& entry)
{
    return entry["commodityNo"].stringValue();
}

} // namespace

std::size_t entryCount(const JSON& entries)
{
    return entries.isArray() ? entries.count() : 0;
}

bool isSelectableEntry(const JSON& entry)
{
    return entry["statusInfo"].stringValue().empty();
}

CartSelection selectableNumbers(const JSON& entries)
{
    CartSelection numbers;
    for (const JSON& entry : entries.arrayValue()) {
        if (isSelectableEntry(entry))
            numbers.push_back(numberOf(entry));
    }
    return numbers;
}

CartSelection presentSelection(const CartSelection& selection, const JSON& entries)
{
    const CartSelection selectable = selectableNumbers(entries);
    CartSelection kept;
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(kept),
        [&](const std::string& number) { return contains(selectable, number); });
    return kept;
}

Decimal entrySubtotal(const JSON& entry)
{
    return decimalValue(entry["price"]).multipliedBy(entry["choicenumber"].intValue()).value_or(Decimal());
}

Decimal selectedTotal(const JSON& entries, const CartSelection& selection)
{
    Decimal total;
    for (const JSON& entry : entries.arrayValue()) {
        if (contains(selection, numberOf(entry)))
            total = total.adding(entrySubtotal(entry)).value_or(total);
    }
    return total;
}

std::string joinedNumbers(const CartSelection& numbers)
{
    std::string joined;
    for (std::size_t index = 0; index < numbers.size(); ++index)
        joined += (index == 0 ? "" : "|") + numbers[index];
    return joined;
}

std::string terminatedNumbers(const JSON& entries)
{
    std::string joined;
    for (const JSON& entry : entries.arrayValue())
        joined += numberOf(entry) + "|";
    return joined;
}

JSON entryWithNumber(const JSON& entries, const std::string& commodityNo)
{
    for (const JSON& entry : entries.arrayValue()) {
        if (numberOf(entry) == commodityNo)
            return entry;
    }
    return JSON::missing();
}

std::string cartOrderFormPath(const CartSelection& selection, const JSON& entries, const std::string& serviceId)
{
    if (selection.size() != 1)
        return appendingQuery(appNewCreateMultipleOrdersAspx(), { { "ID", serviceId } });
    const std::string& number = selection.front();
    const JSON entry = entryWithNumber(entries, number);
    const std::string count = entry.exists() ? entry["choicenumber"].stringValue() : "1";
    return appendingQuery(appNewCreateSingleOrderAspx(), { { "ID", number }, { "c", count } });
}

JSON withCountFigures(const JSON& entries, const std::string& commodityNo, const JSON& figures)
{
    JSON changed = entries;
    const std::size_t count = entryCount(entries);
    for (std::size_t index = 0; index < count; ++index) {
        JSON entry = entries[index];
        if (numberOf(entry) != commodityNo)
            continue;
        entry.set("choicenumber", figures["choicenumber"].intValue());
        entry.set("number", figures["number"].intValue());
        changed.setAt(index, entry);
        return changed;
    }
    return changed;
}
