#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// Amounts of money as replies carry them, read exactly: never through a binary float, so 0.005
// is half a cent, not a little less.

// A number or a numeric text as an exact decimal, exponent forms included (1e+05 is 100000);
// none for anything else (missing, null, other text, a value too large to hold).
std::optional<Decimal> exactDecimal(const JSON& value);

// The same, with 0 for what holds no amount.
Decimal decimalValue(const JSON& value);

// The amount with exactly two decimals, rounded half away from zero once ("0.005" gives "0.01",
// 12.5 gives "12.50", a missing value "0.00").
std::string moneyText(const JSON& value);
