// Controller /api/UserCenter, withdrawals: the information the withdrawal screen needs (payout
// accounts, balance, arrival times), the fee of an amount, the application, one withdrawal's
// detail and a refused card entered again.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/ServiceLog.h"
#include "service/WalletRules.h"

namespace {

constexpr int alipayArrivalMinutes = 30;
constexpr int cardArrivalMinutes = 120;
constexpr int immediateArrivalMinutes = 30;
// The user's real-name information is missing; the withdrawal screen offers to complete it.
constexpr int statusIncompleteInformation = -32;

DemoUser& caller(const ApiRequest& request, ServiceContext& context)
{
    return *context.sessions.user(*request.userId);
}

JSON accountRow(int type, const std::string& shown, const std::string& typeName)
{
    return JSON::object({ { "type", type }, { "accountNumberM", shown }, { "typeName", typeName } });
}

ServiceReply withdrawalInformation(const ApiRequest& request, ServiceContext& context)
{
    const DemoUser& user = caller(request, context);
    const PayoutProfile* profile = context.sessions.wallets().profile(user.userId);
    // The first payout account brings the holder's name and ID number with it.
    if (user.informationIncomplete && !profile)
        return ServiceReply::failure(statusIncompleteInformation, "您的账户信息不完整，请先完善姓名、身份证号和提现账户");
    JSON accounts = JSON::array();
    JSON arrivals = JSON::array({ JSON::object({ { "bankId", WalletRules::alipayBankId }, { "interBankTime", alipayArrivalMinutes } }) });
    std::string bankId;
    if (profile && profile->alipay)
        accounts.append(accountRow(WalletRules::alipay, WalletRules::maskedAlipay(profile->alipay->number), "支付宝"));
    if (profile && profile->card) {
        bankId = profile->card->bankId;
        accounts.append(accountRow(WalletRules::bankCard, WalletRules::maskedCard(profile->card->number), profile->card->bankName));
    }
    arrivals.append(JSON::object({ { "bankId", bankId.empty() ? "0" : bankId }, { "interBankTime", cardArrivalMinutes } }));
    return ServiceReply::success(JSON::object({
        { "accountName", profile ? profile->accountName : std::string() },
        { "idNo", profile ? WalletRules::maskedIdNumber(profile->idNo) : std::string() },
        { "money", user.money.formatted(2) },
        { "bankId", bankId },
        { "accountList", accounts },
        { "bankChargeList", arrivals },
    }));
}

struct Terms {
    Decimal money;
    int arrival = WalletRules::immediateArrival;
    int withdrawTo = WalletRules::bankCard;
    Decimal fee;
    Decimal immediateCharge;
};

// The amount, arrival and account kind of a fee question or an application, and what it costs.
std::optional<Terms> termsOf(const ApiRequest& request, std::string& problem)
{
    const auto money = WalletRules::money(request.parameter("money"));
    const auto arrival = WalletRules::oneOrTwo(request.parameter("toAccountTime"));
    const auto withdrawTo = WalletRules::oneOrTwo(request.parameter("withdrawTo"));
    if (!money || !arrival || !withdrawTo) {
        problem = !money ? "参数错误: money" : !arrival ? "参数错误: toAccountTime" : "参数错误: withdrawTo";
        return std::nullopt;
    }
    Terms terms { *money, *arrival, *withdrawTo, WalletRules::withdrawalFee(*money), Decimal() };
    if (terms.arrival == WalletRules::immediateArrival)
        terms.immediateCharge = WalletRules::immediateCharge(*money);
    return terms;
}

Decimal received(const Terms& terms)
{
    const Decimal rest = terms.money.subtracting(terms.fee).value_or(Decimal()).subtracting(terms.immediateCharge).value_or(Decimal());
    return rest.isNegative() ? Decimal() : rest;
}

ServiceReply withdrawalCharge(const ApiRequest& request, ServiceContext&)
{
    std::string problem;
    const auto terms = termsOf(request, problem);
    if (!terms)
        return ServiceReply::failure(ServiceStatus::missingParameter, problem);
    const Decimal charged = terms->fee.adding(terms->immediateCharge).value_or(terms->fee);
    return ServiceReply::success(JSON::object({ { "payServer", charged.formatted(2) }, { "factMonery", received(*terms).formatted(2) } }));
}

ServiceReply applyWithdrawal(const ApiRequest& request, ServiceContext& context)
{
    std::string problem;
    const auto terms = termsOf(request, problem);
    if (!terms)
        return ServiceReply::failure(ServiceStatus::missingParameter, problem);
    DemoUser& user = caller(request, context);
    auto& wallets = context.sessions.wallets();
    const PayoutProfile* profile = wallets.profile(user.userId);
    const auto& account = terms->withdrawTo == WalletRules::alipay ? (profile ? profile->alipay : std::nullopt)
                                                                     : (profile ? profile->card : std::nullopt);
    if (!account)
        return ServiceReply::failure(ServiceStatus::missingParameter,
            terms->withdrawTo == WalletRules::alipay ? "请完善您的支付宝账户信息" : "请完善您的银行账户信息");
    if (!WalletRules::isWithdrawableAmount(terms->money))
        return ServiceReply::failure(ServiceStatus::missingParameter, "提现金额不能低于8元,不能大于50000元");
    if (terms->money > user.money)
        return ServiceReply::failure(ServiceStatus::missingParameter, "余额不足");

    const auto [tradeNo, orderNo] = wallets.nextWithdrawalNumbers();
    Withdrawal withdrawal;
    withdrawal.tradeNo = tradeNo;
    withdrawal.userId = user.userId;
    withdrawal.withdrawTo = terms->withdrawTo;
    withdrawal.added = Date::now();
    withdrawal.money = terms->money;
    withdrawal.fee = terms->fee;
    if (terms->arrival == WalletRules::immediateArrival)
        withdrawal.immediateCharge = terms->immediateCharge;
    withdrawal.bankName = terms->withdrawTo == WalletRules::alipay ? "支付宝" : account->bankName;
    withdrawal.accountNumber = account->number;
    withdrawal.holderName = profile->accountName;
    wallets.addWithdrawal(withdrawal);

    user.money = user.money.subtracting(terms->money).value_or(user.money);
    user.totalMoney = user.totalMoney.subtracting(terms->money).value_or(user.totalMoney);
    context.sessions.funds().add(FundRecord {
        .userId = user.userId,
        .accountType = "1",
        .typeName = "提现",
        .statusName = "处理中",
        .sign = "-",
        .money = terms->money,
        .colorStatus = 0,
        .orderNo = orderNo,
        .tradeNo = tradeNo,
        .time = withdrawal.added,
    });
    ServiceLog::line("提现 " + tradeNo + " ¥" + terms->money.formatted(2) + " 已受理（用户 " + user.userId + "）");
    return ServiceReply::success(tradeNo, "提现申请已提交");
}

Withdrawal* ownWithdrawal(const ApiRequest& request, ServiceContext& context, const std::string& tradeNo)
{
    Withdrawal* withdrawal = context.sessions.wallets().withdrawal(tradeNo);
    return withdrawal && withdrawal->userId == *request.userId ? withdrawal : nullptr;
}

ServiceReply withdrawalDetail(const ApiRequest& request, ServiceContext& context)
{
    const Withdrawal* withdrawal = ownWithdrawal(request, context, request.parameter("tradeNo"));
    if (!withdrawal)
        return ServiceReply::failure(ServiceStatus::notFound, "提现记录不存在");
    const Decimal immediate = withdrawal->immediateCharge.value_or(Decimal());
    const Decimal arriving = withdrawal->money.subtracting(withdrawal->fee).value_or(Decimal()).subtracting(immediate).value_or(Decimal());
    const double arrivalMinutes = withdrawal->immediateCharge ? immediateArrivalMinutes : cardArrivalMinutes;
    return ServiceReply::success(JSON::object({
        { "status", withdrawal->status },
        { "addTime", withdrawal->added.format("yyyy-MM-dd HH:mm:ss") },
        { "timeStr", withdrawal->status == 0 ? withdrawal->added.addingTimeInterval(60 * arrivalMinutes).format("yyyy-MM-dd HH:mm") : "" },
        { "completeTime", withdrawal->completed ? withdrawal->completed->format("yyyy-MM-dd HH:mm:ss") : "" },
        { "bankName", withdrawal->bankName },
        { "money", withdrawal->money.formatted(2) },
        { "factxMoney", arriving.formatted(2) },
        { "chargeMoney", withdrawal->fee.formatted(2) },
        { "ifShowImmeCharge", withdrawal->immediateCharge ? 1 : 0 },
        { "immeCharge", immediate.formatted(2) },
        { "reason", withdrawal->status == 3 ? withdrawal->stateInfo : "" },
        { "payTime", withdrawal->payTime },
        { "stateInfo", withdrawal->stateInfo },
        { "cancelReason", withdrawal->cancelReason },
        { "userName", withdrawal->status == 5 ? withdrawal->holderName : "" },
        { "backAcc", withdrawal->accountNumber },
    }));
}

// A withdrawal whose card the bank refused goes out again to the card entered now.
ServiceReply reenterCard(const ApiRequest& request, ServiceContext& context)
{
    Withdrawal* withdrawal = ownWithdrawal(request, context, request.parameter("orderNo"));
    if (!withdrawal)
        return ServiceReply::failure(ServiceStatus::notFound, "提现记录不存在");
    if (withdrawal->status != 5)
        return ServiceReply::failure(ServiceStatus::missingParameter, "该提现无需修改银行卡");
    const std::string account = request.parameter("account");
    if (!WalletRules::isCardNumber(account))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入正确的银行卡号");
    const auto bank = context.sessions.wallets().bankName(request.parameter("bankId"));
    if (!bank)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请选择银行");
    withdrawal->accountNumber = account;
    withdrawal->bankName = *bank;
    withdrawal->status = 0;
    withdrawal->added = Date::now();
    return ServiceReply::success(JSON::null(), "提交成功");
}

} // namespace

void addWithdrawalHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/WithdrawApplyInfo", Access::user, withdrawalInformation);
    table.add("/api/UserCenter/WithdrawCharge", Access::user, withdrawalCharge);
    table.add("/api/UserCenter/WithdrawApply", Access::user, applyWithdrawal);
    table.add("/api/UserCenter/getTxInfo", Access::user, withdrawalDetail);
    table.add("/api/UserCenter/EditBankCardNo", Access::user, reenterCard);
}
