#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// One movement of a user's money.
struct FundRecord {
    std::string userId;
    // "0" top-up, "1" withdrawal, "2" purchase, "3" sale.
    std::string accountType;
    std::string typeName;
    std::string statusName;
    // "+" money in, "-" money out.
    std::string sign;
    Decimal money;
    // 1 money in, 2 money out, 0 not settled yet.
    int colorStatus = 0;
    std::string orderNo;
    // The trade number of a withdrawal ("" for other kinds).
    std::string tradeNo;
    Date time;
};

// The fund records of the demo's users, for the run of the service. Records older than six months
// are archived: only a request with the history flag sees them, as on the marketplace's server.
class FundLedger {
public:
    // The kinds of movement, in the order the summary lists them.
    static constexpr const char* accountTypes[] = { "0", "1", "2", "3" };
    static bool isKind(std::string_view accountType);

    // From the sample rows: "userId", "daysAgo" (whole days before `now`), "time" (HH:mm:ss that
    // day), "accountType", "typeName", "statusName", "moneyOperateStr", "money" (a decimal text),
    // "colorStatus", "orderNo" and "tradeNo". Rows without a user, a known kind, a sign or a
    // decimal amount are skipped.
    static FundLedger fromJSON(const JSON& rows, const Date& now);

    void add(FundRecord record);
    // Adds a settled movement of the user's money made now: money in ("+") or out ("-").
    void addSettled(std::string_view userId, std::string_view accountType, std::string typeName, std::string statusName,
        bool moneyIn, const Decimal& money, std::string orderNo);

    // A range of whole days, both ends included, and whether archived records count.
    struct Range {
        Date firstDay;
        Date lastDay;
        bool includesHistory = false;
    };
    // The user's records of a kind ("-1": every kind) within the range at `now`, newest first.
    std::vector<FundRecord> records(std::string_view userId, std::string_view accountType, const Range& range,
        const Date& now) const;

    // The record of a withdrawal's trade number; none when no record has it.
    const FundRecord* recordWithTradeNo(std::string_view tradeNo) const;

    // A record as the lists show it.
    static JSON recordJSON(const FundRecord& record);

private:
    std::vector<FundRecord> records_;
};
