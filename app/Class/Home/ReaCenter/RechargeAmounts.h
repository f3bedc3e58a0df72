#pragma once

#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// The money texts of the recharge pages, all exact: amounts are read as decimals (never through a
// binary float) and rounded once, when shown.

// An amount in fen (a number or numeric text) in yuan: 890 → 8.9.
Decimal yuanFromFen(const JSON& fen);
// A face value: whole yuan without decimals ("10元"), anything else with two ("9.99元").
std::string faceValueText(const Decimal& yuan);
// "售价:8.90元".
std::string salePriceText(const Decimal& yuan);
// A total: "¥29.70".
std::string totalText(const Decimal& yuan);
// `unitPrice` × `count`, exact (0 when it would not fit).
Decimal priceTimes(const Decimal& unitPrice, long long count);
