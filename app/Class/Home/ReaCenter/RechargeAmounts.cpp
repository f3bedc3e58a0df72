/*
 * Money formatting over Decimal: fen are shifted two places, and a failed shift or product falls
 * back to a default Decimal.
 */
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"

#include "app/Expand/MoneyText.h"

Decimal yuanFromFen(const JSON& fen)
{
    return decimalValue(fen).multipliedByPowerOf10(-2).value_or(Decimal());
}

std::string faceValueText(const Decimal& yuan)
{
    const Decimal cents = yuan.rounded(2);
    // Example: 9.999 rounds to 10.00, which equals its integer part, so it shows as "10元".
    const bool whole = cents == cents.integerPart();
    return (whole ? cents.formatted(0) : cents.formatted(2)) + "元";
}

std::string salePriceText(const Decimal& yuan) { return "售价:" + yuan.formatted(2) + "元"; }

std::string totalText(const Decimal& yuan) { return "¥" + yuan.formatted(2); }

Decimal priceTimes(const Decimal& unitPrice, long long count)
{
    return unitPrice.multipliedBy(count).value_or(Decimal());
}
