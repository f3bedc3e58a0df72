#pragma once

#include <string>

#include "platform/foundation/JSON.h"

class GameCatalog;

// Game-account orders: goods orders of the OrderBook whose "commodityType" is "-6". After the
// payment, customer service checks the account, the buyer confirms the purchase, the account's
// data is changed and handed over, and the trade completes. Where a paid order stands is its
// "accountStage": "checking" (the data and screenshots are being checked), "confirming" (waiting
// for the buyer to confirm the purchase), "handing" (the data is changed and may be taken); a
// completed order (progress "2") has handed its data over. "accountUnchecked" true marks a paid
// order whose account data customer service has not checked yet.
namespace AccountOrders {

inline constexpr const char* checking = "checking";
inline constexpr const char* confirming = "confirming";
inline constexpr const char* handing = "handing";

bool isAccountOrder(const JSON& order);
// The stage of a paid, uncompleted account order ("checking" when the record names none).
std::string stage(const JSON& order);

// The order's info record for the account-order centre. Status codes: 0 awaiting payment (pay
// again), 5 cancelled, 1 paid (being checked: the paid page; with "isSsjt" 1 waiting for the
// purchase confirmation on the trading page), 8 the data ready, 10 completed. `pictureBase` is the
// address the ID pictures are served under.
JSON infoRecord(const JSON& order, const GameCatalog& games, const std::string& pictureBase);

// Whether the buyer may take the account's data: once it is changed, and after the trade.
bool dataReady(const JSON& order);
// The account's data as the data page shows it: "content" HTML (every value escaped) and
// "goToUrl", where the buyer changes the password (`helpBase` is the help pages' host).
JSON accountData(const JSON& order, const std::string& helpBase);

} // namespace AccountOrders
