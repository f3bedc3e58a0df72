#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// The cashier's sums, exact: the order price and balances in yuan as decimals, points as whole
// numbers worth one yuan each.
namespace PayAmounts {

// The points the points toggle applies: the order price's whole yuan, at most the user's points
// (an order of 12.50 and 100 points takes 12).
std::int64_t pointsToApply(const Decimal& orderPrice, std::int64_t userPoints);
// The balance the balance toggle applies: what the order costs after the points, at most the
// user's balance.
Decimal balanceToApply(const Decimal& orderPrice, std::int64_t points, const Decimal& userMoney);
// What is left to pay through Alipay or WeChat.
Decimal amountLeft(const Decimal& orderPrice, std::int64_t points, const Decimal& balance);

// A whole number of points from a reply (a number, or a numeric text; its whole part).
std::int64_t pointsValue(const JSON& value);

// "¥12.50", "-12.50" and "12.50元": the cashier's money texts, two decimals.
std::string priceText(const Decimal& amount);
std::string deductionText(const Decimal& amount);
std::string balanceText(const Decimal& amount);

} // namespace PayAmounts
