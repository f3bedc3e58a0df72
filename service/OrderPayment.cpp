#include "service/OrderPayment.h"

#include <algorithm>

#include <openssl/rand.h>

#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Digest.h"
#include "platform/foundation/PercentEncoding.h"
#include "service/OrderDetails.h"
#include "service/SessionStore.h"

namespace OrderPayment {

Decimal priceOf(const JSON& order)
{
    return Decimal::parse(order["orderPrice"].stringValue()).value_or(Decimal());
}

bool isPaid(const JSON& order)
{
    return order["status"].intValue() == paid;
}

std::int64_t pointsFor(const Decimal& price)
{
    const std::int64_t whole = price.integerPart().cents().value_or(0) / 100;
    return std::max<std::int64_t>(0, price.integerPart() < price ? whole + 1 : whole);
}

bool isPointsOnly(const JSON& order)
{
    return order["isOnlyZuan"].boolValue();
}

std::int64_t pointsPriceOf(const JSON& order)
{
    return isPointsOnly(order) ? std::max<std::int64_t>(0, order["kzuanPrice"].intValue()) : pointsFor(priceOf(order));
}

Funds fundsFor(const JSON& order, const DemoUser& user, bool useBalance, bool useKzuan)
{
    const Decimal price = priceOf(order);
    Funds funds;
    if (isPointsOnly(order)) {
        if (useKzuan)
            funds.points = std::clamp<std::int64_t>(user.points, 0, pointsPriceOf(order));
        return funds;
    }
    if (useKzuan) {
        const std::int64_t wholeYuan = price.integerPart().cents().value_or(0) / 100;
        funds.points = std::clamp<std::int64_t>(user.points, 0, wholeYuan);
    }
    if (useBalance) {
        const Decimal afterPoints = price.subtracting(Decimal::fromInteger(funds.points)).value_or(Decimal());
        funds.money = std::max(Decimal(), std::min(afterPoints, user.money));
    }
    return funds;
}

Decimal restAfter(const JSON& order, const Funds& funds)
{
    if (isPointsOnly(order))
        return Decimal::fromInteger(pointsPriceOf(order) - funds.points);
    const Decimal afterPoints = priceOf(order).subtracting(Decimal::fromInteger(funds.points)).value_or(Decimal());
    return afterPoints.subtracting(funds.money).value_or(Decimal());
}

std::string maskedPhone(const std::string& phone)
{
    if (phone.size() < 7)
        return phone;
    return phone.substr(0, 3) + "****" + phone.substr(phone.size() - 4);
}

JSON payInfo(const JSON& order, const DemoUser& user)
{
    const bool phoneBound = !user.mobile.empty();
    const bool weChatBound = !user.weChatNick.empty();
    return JSON::object({
        { "orderNo", order["orderNo"].stringValue() },
        { "orderPrice", priceOf(order).formatted(2) },
        { "kzuanPrice", std::to_string(pointsPriceOf(order)) },
        { "userMoney", user.money.formatted(2) },
        { "userKZuan", user.points },
        { "isValid", order["verified"].boolValue() },
        { "isFinger", user.fingerprintPayment },
        { "defaultValidateWay", phoneBound || !weChatBound ? "2" : "3" },
        { "phoneNum", maskedPhone(user.mobile) },
        { "wechatNick", user.weChatNick },
        { "isBindMobile", phoneBound },
        { "isBindWechat", weChatBound },
        { "isOnlyZuan", isPointsOnly(order) },
    });
}

bool settle(SessionStore& sessions, JSON order, const Funds& funds, const std::string& channel)
{
    DemoUser* user = sessions.user(order["userId"].stringValue());
    if (!user || user->money < funds.money || user->points < funds.points)
        return false;
    user->money = user->money.subtracting(funds.money).value_or(user->money);
    user->totalMoney = user->totalMoney.subtracting(funds.money).value_or(user->totalMoney);
    user->points -= funds.points;
    order.set("status", paid);
    order.set("paidWith", channel);
    OrderDetails::recordStepTime(order, OrderDetails::paidTimeKey);
    order.remove("partnerTrade");
    const std::string orderNo = order["orderNo"].stringValue();
    sessions.updateOrder(orderNo, order);
    if (!funds.money.isZero())
        sessions.funds().addSettled(user->userId, "2", "购买商品", "交易成功", false, funds.money, orderNo);
    return true;
}

Report settleReported(SessionStore& sessions, std::string_view ticket)
{
    if (ticket.empty())
        return {};
    const auto found = sessions.ordersWhere([ticket](const JSON& order) {
        return order["partnerTrade"]["ticket"].stringValue() == ticket || order["paidTicket"].stringValue() == ticket;
    });
    if (found.empty())
        return {};
    JSON order = found.front();
    const std::string orderNo = order["orderNo"].stringValue();
    if (isPaid(order))
        return { Notice::settledBefore, orderNo, "" };
    const JSON trade = order["partnerTrade"];
    const Funds funds { Decimal::parse(trade["money"].stringValue()).value_or(Decimal()), trade["points"].intValue() };
    // A repeated report of this payment finds the order by the ticket it paid with.
    order.set("paidTicket", std::string(ticket));
    const bool paid = settle(sessions, order, funds, trade["channel"].stringValue());
    return { paid ? Notice::settled : Notice::fundsGone, orderNo, trade["rest"].stringValue() };
}

std::string randomHex(std::size_t bytes)
{
    std::string random(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(random.size())) != 1)
        return std::string(bytes * 2, '0');
    return Digest::hexString(random);
}

std::string alipayOrderString(const std::string& appId, const std::string& subject, const Decimal& amount,
    const std::string& outTradeNo, const std::string& notifyURL)
{
    const JSON business = JSON::object({ { "subject", subject }, { "out_trade_no", outTradeNo },
        { "total_amount", amount.formatted(2) }, { "product_code", "QUICK_MSECURITY_PAY" } });
    const auto value = [](const std::string& text) { return PercentEncoding::encode(text, CharacterSet::urlQueryValueAllowed()); };
    return "app_id=" + value(appId) + "&biz_content=" + value(business.dump()) + "&charset=utf-8&method=alipay.trade.app.pay"
        + (notifyURL.empty() ? "" : "&notify_url=" + value(notifyURL)) + "&sign_type=RSA2&version=1.0&sign=" + value(outTradeNo);
}

std::string weChatServices(const std::string& subject, const Decimal& amount, const std::string& outTradeNo,
    const std::string& notifyURL)
{
    const auto value = [](const std::string& text) { return PercentEncoding::encode(text, CharacterSet::urlQueryValueAllowed()); };
    return "subject=" + value(subject) + "&total_fee=" + amount.formatted(2) + "&out_trade_no=" + value(outTradeNo)
        + "&notify_url=" + value(notifyURL);
}

} // namespace OrderPayment
