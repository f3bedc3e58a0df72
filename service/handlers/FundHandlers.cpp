// Controller /api/UserCenter, fund records: the user's records of a period page by page, and the
// period's totals by kind. Days are yyyy-MM-dd, both ends included; empty days mean the last month.
// Records older than six months count only with isHistory 1.
#include "service/handlers/Handlers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "service/HandlerTable.h"
#include "service/RequestChecks.h"

namespace {

constexpr int largestPageSize = 100;

struct RangeCheck {
    std::optional<FundLedger::Range> range;
    std::string message;
};

std::optional<Date> dayOf(const std::string& text)
{
    return Date::parse(text, "yyyy-MM-dd");
}

// The period of a request: both days given, or none (the last month); a start after the end, a
// day that is not yyyy-MM-dd, or a history flag other than 0 or 1 is refused.
RangeCheck requestedRange(const ApiRequest& request, const Date& now)
{
    const std::string start = request.parameter("startTime");
    const std::string end = request.parameter("endTime");
    const std::string history = request.parameter("isHistory");
    if (history != "0" && history != "1")
        return { std::nullopt, "参数错误: isHistory" };
    FundLedger::Range range;
    range.includesHistory = history == "1";
    if (start.empty() && end.empty()) {
        range.firstDay = now.addingMonths(-1);
        range.lastDay = now;
        return { range, "" };
    }
    const auto first = dayOf(start);
    const auto last = dayOf(end);
    if (!first || !last)
        return { std::nullopt, "参数错误: startTime/endTime" };
    if (*first > *last)
        return { std::nullopt, "开始时间必须小于或等于结束时间" };
    range.firstDay = *first;
    range.lastDay = *last;
    return { range, "" };
}

ServiceReply recordList(const ApiRequest& request, ServiceContext& context)
{
    const std::string accountType = request.parameter("accountType");
    if (accountType != "-1" && !FundLedger::isKind(accountType))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: accountType");
    const auto pageIndex = wholeNumber(request.parameter("pageIndex"), 1, 1'000'000);
    const auto pageSize = wholeNumber(request.parameter("pageSize"), 1, largestPageSize);
    if (!pageIndex || !pageSize)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: pageIndex/pageSize");
    const Date now = Date::now();
    const auto check = requestedRange(request, now);
    if (!check.range)
        return ServiceReply::failure(ServiceStatus::missingParameter, check.message);

    std::vector<JSON> rows;
    for (const auto& record : context.sessions.funds().records(request.userId.value_or(""), accountType, *check.range, now))
        rows.push_back(FundLedger::recordJSON(record));
    const Page page = pageOf(rows, *pageIndex, *pageSize);
    return ServiceReply::success(JSON::object({ { "totalPage", page.totalPage }, { "list", page.list } }));
}

ServiceReply summary(const ApiRequest& request, ServiceContext& context)
{
    const Date now = Date::now();
    const auto check = requestedRange(request, now);
    if (!check.range)
        return ServiceReply::failure(ServiceStatus::missingParameter, check.message);
    Decimal income;
    Decimal pay;
    std::map<std::string, std::pair<std::string, Decimal>> byKind;
    for (const auto& record : context.sessions.funds().records(request.userId.value_or(""), "-1", *check.range, now)) {
        Decimal& total = record.sign == "+" ? income : pay;
        total = total.adding(record.money).value_or(total);
        auto& kind = byKind[record.accountType];
        kind.first = record.sign;
        kind.second = kind.second.adding(record.money).value_or(kind.second);
    }
    static const std::map<std::string, std::string> kindNames {
        { "0", "充值" }, { "1", "提现" }, { "2", "购买" }, { "3", "出售" },
    };
    JSON list = JSON::array();
    for (const char* accountType : FundLedger::accountTypes) {
        const auto found = byKind.find(accountType);
        if (found == byKind.end())
            continue;
        list.append(JSON::object({
            { "typeName", kindNames.at(accountType) },
            { "moneyOperateStr", found->second.first },
            { "sumMoney", found->second.second.formatted(2) },
        }));
    }
    return ServiceReply::success(JSON::object({
        { "sumIncome", income.formatted(2) },
        { "sumPay", pay.formatted(2) },
        { "list", list },
    }));
}

} // namespace

void addFundHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/accountRecordList", Access::user, recordList);
    table.add("/api/UserCenter/getUserAccounts", Access::user, summary);
}
