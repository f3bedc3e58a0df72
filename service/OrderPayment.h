#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

struct DemoUser;
class SessionStore;

// How the demo pays an order. An order (SessionStore) keeps "orderPrice" (a decimal text: what it
// costs in yuan), "status" (1 awaiting payment, 2 paid), "verified" (the buyer passed a check for
// it), "isOnlyZuan" (paid in points alone: then "orderPrice" is 0.00 and "kzuanPrice" the whole
// points it costs), "paidTime" once paid and, while an outside payment is under way,
// "partnerTrade" (the funds it leaves to the balance and points, and the one-time ticket the
// payment service reports the payment with); a paid order keeps that ticket as "paidTicket".
namespace OrderPayment {

inline constexpr int awaitingPayment = 1;
inline constexpr int paid = 2;

// Points (K钻) are worth one yuan each, everywhere in the demo: a price in yuan asks for that many
// points, rounded up to a whole point (¥466.37 is 467 K钻).
std::int64_t pointsFor(const Decimal& price);
bool isPointsOnly(const JSON& order);
// What the order asks in points: the points price of an order sold for points alone, else its
// price at the one rate.
std::int64_t pointsPriceOf(const JSON& order);

// The part of an order the balance and the points pay: the points (whole yuan, at most the
// user's), then the balance (what is left, at most the user's); each only when asked for. An
// order sold for points alone takes its points price from the points, none from the balance.
struct Funds {
    Decimal money;
    std::int64_t points = 0;
};
Funds fundsFor(const JSON& order, const DemoUser& user, bool useBalance, bool useKzuan);
Decimal priceOf(const JSON& order);
// What the funds leave to pay outside (of an order sold for points alone: the points missing, a
// yuan each, which nothing outside may pay).
Decimal restAfter(const JSON& order, const Funds& funds);
bool isPaid(const JSON& order);

// The cashier's data for an order of the user.
JSON payInfo(const JSON& order, const DemoUser& user);

// Pays the order with the funds (and the outside payment for the rest, named by `channel`): the
// balance and points go down, the order is paid and the balance's share is written in the fund
// records. False, and nothing changed, when the user no longer has the funds.
bool settle(SessionStore& sessions, JSON order, const Funds& funds, const std::string& channel);

// What the payment service's report of an outside payment did to the order its ticket names.
enum class Notice { unknownTicket, settled, settledBefore, fundsGone };
struct Report {
    Notice notice = Notice::unknownTicket;
    std::string orderNo;
    // What was paid outside ("12.50").
    std::string rest;
};
// Settles the outside payment the ticket was issued for: the funds it left to the balance and
// points are taken and the order is paid, once; a later report of the same ticket changes nothing.
Report settleReported(SessionStore& sessions, std::string_view ticket);

// `bytes` random bytes as lower-case hexadecimal (zeros when no random bytes could be had).
std::string randomHex(std::size_t bytes);

// The signed order string of an Alipay payment, in the service's form, its values percent-encoded;
// with the address the payment service reports the payment to, when there is one.
std::string alipayOrderString(const std::string& appId, const std::string& subject, const Decimal& amount,
    const std::string& outTradeNo, const std::string& notifyURL);

// The services text of a WeChat payment (pairs as in an order string, values percent-encoded),
// naming the address the payment service reports the payment to.
std::string weChatServices(const std::string& subject, const Decimal& amount, const std::string& outTradeNo,
    const std::string& notifyURL);

// "138****5678" for a phone number (a short one is shown whole).
std::string maskedPhone(const std::string& phone);

} // namespace OrderPayment
