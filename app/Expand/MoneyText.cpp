#include "app/Expand/MoneyText.h"

std::optional<Decimal> exactDecimal(const JSON& value)
{
    if (!value.isNumber() && !value.isString())
        return std::nullopt;
    // A number's text is the shortest plain decimal that reads back the same, so 0.005 stays 0.005
    // and 100000.00 is "100000".
    return Decimal::parseScientific(value.stringValue());
}

Decimal decimalValue(const JSON& value)
{
    return exactDecimal(value).value_or(Decimal());
}

std::string moneyText(const JSON& value)
{
    return decimalValue(value).formatted(2);
}
