// Controller /api/UserCenter, the wallet: whether fingerprint payment is on, the user's phone and
// WeChat binding, the deposit figures, the bank list and top-up orders.
//
// A top-up is credited only when the payment service reports it paid: its order string (Alipay)
// or services text (WeChat) names a notification address with a one-time ticket, which the
// payment service (the desktop stand-ins, or a test playing them) calls once the user has paid
// (PaymentNoticeHandlers).
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/OrderPayment.h"
#include "service/WalletRules.h"

namespace {

constexpr const char* payTypeAlipay = "13";
constexpr const char* payTypeWeChat = "14";
constexpr std::int64_t smallestTopUpCents = 100;
constexpr std::int64_t largestTopUpCents = 99999999;

DemoUser& caller(const ApiRequest& request, ServiceContext& context)
{
    return *context.sessions.user(*request.userId);
}

ServiceReply fingerprintState(const ApiRequest& request, ServiceContext& context)
{
    return ServiceReply::success(caller(request, context).fingerprintPayment);
}

ServiceReply phoneAndWeChat(const ApiRequest& request, ServiceContext& context)
{
    const DemoUser& user = caller(request, context);
    return ServiceReply::success(JSON::object({
        { "mobile", user.mobile.empty() ? std::string() : OrderPayment::maskedPhone(user.mobile) },
        { "weChatNick", user.weChatNick },
        { "isBindMobile", !user.mobile.empty() },
        { "isBindWeChat", !user.weChatNick.empty() },
    }));
}

ServiceReply deposits(const ApiRequest& request, ServiceContext& context)
{
    if (request.parameter("type") != "1")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: type");
    JSON figures = JSON::object();
    const JSON sample = context.sessions.wallets().deposits(*request.userId);
    for (const char* key : { "交易中商品押金", "未交易商品押金", "延时提现订单金额" })
        figures.set(key, Decimal::parse(sample[key].stringValue()).value_or(Decimal()).formatted(2));
    // The delayed payouts are the orders the sold list's 延时转款 tab holds, whose sum the alert shows.
    figures.set("延时转款订单金额", OrderBook::delayedPayoutTotal(context.sessions, *request.userId).formatted(2));
    return ServiceReply::success(figures);
}

ServiceReply bankList(const ApiRequest&, ServiceContext& context)
{
    return ServiceReply::success(context.sessions.wallets().banks());
}

// Digits only: the amount in cents.
std::optional<std::int64_t> cents(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

ServiceReply topUpOrder(const ApiRequest& request, ServiceContext& context)
{
    const auto amountCents = cents(request.parameter("money"));
    if (!amountCents)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: money");
    if (*amountCents < smallestTopUpCents)
        return ServiceReply::failure(ServiceStatus::missingParameter, "最小充值金额为1元");
    if (*amountCents > largestTopUpCents)
        return ServiceReply::failure(ServiceStatus::missingParameter, "最大充值金额为999999元");
    const std::string payType = request.parameter("payType");
    if (payType != payTypeAlipay && payType != payTypeWeChat)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: payType");

    auto& wallets = context.sessions.wallets();
    TopUp topUp { wallets.nextTopUpNumber(), *request.userId, Decimal::fromCents(*amountCents), payType, false };
    const std::string orderNo = topUp.orderNo;
    const Decimal amount = topUp.amount;
    const std::string ticket = wallets.addTopUp(std::move(topUp));
    const std::string notifyURL = context.baseURL + "/pay/notify?ticket=" + ticket;
    if (payType == payTypeAlipay) {
        return ServiceReply::success(JSON::object({ { "tradeNo",
            OrderPayment::alipayOrderString(context.config.clientId(), "余额充值", amount, orderNo, notifyURL) } }));
    }
    return ServiceReply::success(JSON::object({ { "token", OrderPayment::randomHex(16) },
        { "services", OrderPayment::weChatServices("余额充值", amount, orderNo, notifyURL) } }));
}

} // namespace

void addWalletHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/IsFingerprintValidate", Access::user, fingerprintState);
    table.add("/api/UserCenter/GetMobileWeChat", Access::user, phoneAndWeChat);
    table.add("/api/UserCenter/userYaJinList", Access::user, deposits);
    table.add("/api/UserCenter/GetBankList", Access::user, bankList);
    table.add("/api/UserCenter/addNewCZOrder", Access::user, topUpOrder);
    addPaymentNoticeHandlers(table);
}
