#include "app/Expand/MoneyText.h"

Decimal decimalValue(const JSON& value)
{
    if (!value.isNumber() && !value.isString())
        return Decimal();
    // A number's text is the shortest decimal form that reads back the same, so 0.005 stays 0.005.
    return Decimal::parse(value.stringValue()).value_or(Decimal());
}

std::string moneyText(const JSON& value)
{
    return decimalValue(value).formatted(2);
}
