#include "service/FundLedger.h"

#include <algorithm>

#include "service/SampleTime.h"

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

} // namespace

bool FundLedger::isKind(std::string_view accountType)
{
    return std::find(std::begin(accountTypes), std::end(accountTypes), accountType) != std::end(accountTypes);
}

FundLedger FundLedger::fromJSON(const JSON& rows, const Date& now)
{
    FundLedger ledger;
    for (const JSON& row : rows.arrayValue()) {
        FundRecord record;
        record.userId = row["userId"].stringValue();
        record.accountType = row["accountType"].stringValue();
        record.sign = row["moneyOperateStr"].stringValue();
        const auto money = Decimal::parse(row["money"].stringValue());
        const auto time = sampleMoment(now, static_cast<int>(row["daysAgo"].intValue()), row["time"].stringValue());
        if (record.userId.empty() || !isKind(record.accountType) || (record.sign != "+" && record.sign != "-") || !money
            || !time)
            continue;
        record.money = *money;
        record.time = *time;
        record.typeName = row["typeName"].stringValue();
        record.statusName = row["statusName"].stringValue();
        record.colorStatus = static_cast<int>(row["colorStatus"].intValue());
        record.orderNo = row["orderNo"].stringValue();
        record.tradeNo = row["tradeNo"].stringValue();
        ledger.add(std::move(record));
    }
    return ledger;
}

void FundLedger::addSettled(std::string_view userId, std::string_view accountType, std::string typeName,
    std::string statusName, bool moneyIn, const Decimal& money, std::string orderNo)
{
    add(FundRecord {
        .userId = std::string(userId),
        .accountType = std::string(accountType),
        .typeName = std::move(typeName),
        .statusName = std::move(statusName),
        .sign = moneyIn ? "+" : "-",
        .money = money,
        .colorStatus = moneyIn ? 1 : 2,
        .orderNo = std::move(orderNo),
        .time = Date::now(),
    });
}

void FundLedger::add(FundRecord record)
{
    records_.push_back(std::move(record));
}

std::vector<FundRecord> FundLedger::records(std::string_view userId, std::string_view accountType, const Range& range,
    const Date& now) const
{
    const Date from = range.firstDay.startOfDay();
    // The start of the day after the last one.
    const Date until = range.lastDay.startOfDay().addingTimeInterval(1.5 * secondsPerDay).startOfDay();
    const Date archiveBefore = now.addingMonths(-kArchiveMonths).startOfDay();
    std::vector<FundRecord> found;
    for (const auto& record : records_) {
        if (record.userId != userId || (accountType != "-1" && record.accountType != accountType))
            continue;
        if (record.time < from || record.time >= until)
            continue;
        if (!range.includesHistory && record.time < archiveBefore)
            continue;
        found.push_back(record);
    }
    std::stable_sort(found.begin(), found.end(),
        [](const FundRecord& a, const FundRecord& b) { return a.time > b.time; });
    return found;
}

JSON FundLedger::recordJSON(const FundRecord& record)
{
    JSON row = JSON::object({
        { "orderNo", record.orderNo },
        { "addTime", record.time.format("yyyy-MM-dd HH:mm:ss") },
        { "typeName", record.typeName },
        { "statusName", record.statusName },
        { "moneyOperateStr", record.sign },
        { "money", record.money.formatted(2) },
        { "colorStatus", record.colorStatus },
        { "accountType", record.accountType },
    });
    if (!record.tradeNo.empty())
        row.set("tradeNo", record.tradeNo);
    return row;
}

const FundRecord* FundLedger::recordWithTradeNo(std::string_view tradeNo) const
{
    for (const auto& record : records_)
        if (!tradeNo.empty() && record.tradeNo == tradeNo)
            return &record;
    return nullptr;
}
