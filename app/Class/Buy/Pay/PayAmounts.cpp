/*
 * Computes the cashier's split of an order between points, balance and outside payment, and
 * formats amounts as two-decimal texts.
 */
#include "app/Class/Buy/Pay/PayAmounts.h"

#include <algorithm>

#include "app/Expand/MoneyText.h"

namespace PayAmounts {

std::int64_t pointsToApply(const Decimal& orderPrice, std::int64_t userPoints)
{
    // The whole yuan of a price that fits no 64-bit count of points is more than any user has.
    const std::int64_t wholeYuan = orderPrice.integerPart().cents().value_or(INT64_MAX) / 100;
    return std::min(wholeYuan, userPoints);
}

Decimal balanceToApply(const Decimal& orderPrice, std::int64_t points, const Decimal& userMoney)
{
    // For example, 12.50 minus 12 points leaves 0.50; with a balance of 3, this returns 0.50.
    const Decimal afterPoints = amountLeft(orderPrice, points, Decimal());
    return std::min(afterPoints, userMoney);
}

Decimal amountLeft(const Decimal& orderPrice, std::int64_t points, const Decimal& balance)
{
    const auto afterPoints = orderPrice.subtracting(Decimal::fromInteger(points));
    // When either subtraction yields no value, a default-constructed Decimal is returned instead.
    return afterPoints ? afterPoints->subtracting(balance).value_or(Decimal()) : Decimal();
}

std::int64_t pointsValue(const JSON& value)
{
    const Decimal points = decimalValue(value).integerPart();
    const auto cents = points.cents();
    return cents ? *cents / 100 : 0;
}

std::string priceText(const Decimal& amount)
{
    return "¥" + amount.formatted(2);
}

std::string deductionText(const Decimal& amount)
{
    return '-' + amount.formatted(2);
}

std::string balanceText(const Decimal& amount)
{
    return amount.formatted(2) + "元";
}

} // namespace PayAmounts
