#pragma once

#include <optional>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIColor.h"

// Reading an order row: one element of an order list reply's "list". A key may come as a number
// or as a text; a missing key reads as "", 0 or false.

// The flags a row action clears once the server has accepted it, so the row's buttons go.
inline constexpr const char* kRowFlagRePay = "ifShowRePay";
inline constexpr const char* kRowFlagGet = "ifShowGet";
inline constexpr const char* kRowFlagZan = "ifShowZan";

// The trade types of "businessTypeName".
inline constexpr const char* kConsignmentTrade = "寄售交易";
inline constexpr const char* kGuaranteeTrade = "担保交易";

// The order number a buyer's row shows: "orderNo" when it is a text, else "sequence" (card orders).
std::string shownOrderNumber(const JSON& row);

// "¥" and the amount with two decimals, read exactly: "totalPrice" when it is a number, else
// "price" (a number or a numeric text; 0 otherwise).
std::string buyerRowAmountText(const JSON& row);
// The same for a sold row: "totalPrice", a number or a numeric text.
std::string sellerRowAmountText(const JSON& row);

// The one-character trade tag of a row and its colour.
struct TradeTag {
    std::string text;
    UIColor colour;
};
// "寄" for consignment, "保" for guarantee trades, else "账" for a game account when
// `tagsGameAccounts` (the buyer's rows); none for anything else.
std::optional<TradeTag> tradeTag(const JSON& row, bool tagsGameAccounts);

// Whether two rows are the same order: the same "orderNo", or, for rows without one (card rows),
// the same "sequence".
bool isSameOrder(const JSON& row, const JSON& other);
