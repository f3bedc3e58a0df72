#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"
#include "service/handlers/GoodsCatalog.h"

class SessionStore;

// The demo's orders as the order lists and the order actions see them. Orders live in the
// SessionStore as JSON records (OrderPayment pays them); besides the keys of a placed order
// ("orderNo", "userId" the buyer, "type", "title", "orderPrice", "quantity", "gameId", "status"
// 1 awaiting payment or 2 paid) a record here may carry:
// - "sellerId"; "commodityNo", "commodityType", "commodityTypeName", "gameName", "areaId",
//   "serverId", "businessTypeName" ("寄售交易", "担保交易");
// - "progress", what happened after the payment: goods "1" awaiting delivery, "11" delivered, "2"
//   completed; phone recharges "3" done; game cards "1" done, "3" failed; "cancelled" for any;
// - "addTime" ("yyyy-MM-dd HH:mm:ss"), "ifGotoDetail", "unreadMessages", "delayedPayout" with
//   "payoutTime", "notReceived", "buyerPraised", "sellerPraised", "buyerComplained",
//   "sellerComplained", "retailConfig", "sequence", "tradePosition", "roleName", "gameAccount",
//   "parValue".
// The "type" is the order kind the cashier is told: "1" goods, "3" game card, "4" phone recharge.
namespace OrderBook {

inline constexpr const char* goodsOrder = "1";
inline constexpr const char* cardOrder = "3";
inline constexpr const char* phoneOrder = "4";

// Puts the sample orders in the store: rows as above with "daysAgo" and "time" (HH:mm:ss) in place
// of "addTime". Rows without a number, a buyer, a kind or a decimal price are skipped.
void loadSamples(SessionStore& sessions, const JSON& rows, const Date& now);

// Adds to an order placed on the order form what the lists show: the seller, the goods' game,
// area, server and type, the trade, and the time it was placed (now).
void describeGoods(JSON& order, const GoodsCatalog::Listing& listing);

// The status a list files the order under: goods "0" awaiting payment, "1" awaiting delivery,
// "11" delivered, "2" completed, "-2" cancelled; phone "0" unpaid, "1" paid, "3" done, "4"
// cancelled; game cards "2" unpaid, "0" paid, "1" done, "3" failed.
std::string listStatus(const JSON& order);
// Whether the trade ended well (goods completed, phone credit or game card delivered): its buyer,
// and a goods order's seller, may then praise it or complain about it, once.
bool isCompleted(const JSON& order);

// Whether the seller's payout of a sold goods order waits (the sold list's 延时转款 tab).
bool awaitsDelayedPayout(const JSON& order);
// What the goods the user sold with a delayed payout come to: the orders of that tab, summed.
Decimal delayedPayoutTotal(const SessionStore& sessions, const std::string& sellerId);

// A row of the buyer's lists (goods, phone and card: each with its status words and flags) and
// of the seller's list.
JSON buyerRow(const JSON& order);
JSON sellerRow(const JSON& order);

// The Me page's counters of the user's goods orders: bought awaiting delivery ("buyNumber2") and
// awaiting the buyer's confirmation ("buyNumber3"), sold awaiting delivery ("sellNumber1") and
// delivered ("sellNumber2").
JSON counters(const SessionStore& sessions, const std::string& userId);

// The orders for which `keep` holds, newest first.
std::vector<JSON> ordersWhere(const SessionStore& sessions, const std::function<bool(const JSON&)>& keep);

// When the order was placed.
std::optional<Date> placedAt(const JSON& order);

} // namespace OrderBook
