#include "tests/service/ServiceTest.h"

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"

namespace {

constexpr const char* listPath = "/api/UserCenter/accountRecordList";
constexpr const char* summaryPath = "/api/UserCenter/getUserAccounts";

class FundEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    // A day `days` before today, as the app sends it.
    static std::string daysAgo(int days)
    {
        return Date::now().addingTimeInterval(-days * 24.0 * 60 * 60).format("yyyy-MM-dd");
    }

    JSON page(const std::string& accountType, int index, const std::string& start = "", const std::string& end = "",
        const std::string& history = "0", const std::string& size = "10")
    {
        return client.post(listPath, token,
            { { "isHistory", history }, { "accountType", accountType }, { "endTime", end }, { "startTime", start },
                { "pageIndex", std::to_string(index) }, { "pageSize", size } });
    }

    // Every record of a range, in one page.
    std::vector<JSON> everything(const std::string& accountType, const std::string& start, const std::string& end,
        const std::string& history)
    {
        return page(accountType, 1, start, end, history, "100")["data"]["list"].arrayValue();
    }

    std::string token;
};

// Tests that both endpoints are for a logged-in user only.
TEST_F(FundEndpointsTests, NeedALogin)
{
    EXPECT_EQ(client.post(listPath, "", { { "accountType", "-1" } })["status"].intValue(), 1002);
    EXPECT_EQ(client.post(summaryPath, "", {})["status"].intValue(), 1002);
}

// Tests the default period (empty days: the last month): purchases fill three pages of ten, all
// records four; the other kinds fewer; rows come newest first with the keys the lists read, and
// withdrawals carry their trade number.
TEST_F(FundEndpointsTests, LastMonthByDefaultPageByPage)
{
    struct Case {
        const char* accountType;
        int totalPage;
        std::size_t firstPageRows;
    };
    const Case cases[] = { { "-1", 4, 10 }, { "2", 3, 10 }, { "3", 1, 6 }, { "0", 1, 2 }, { "1", 1, 2 } };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.accountType);
        const JSON reply = page(kind.accountType, 1);
        ASSERT_EQ(reply["status"].intValue(), 0);
        EXPECT_EQ(reply["data"]["totalPage"].intValue(), kind.totalPage);
        EXPECT_EQ(reply["data"]["list"].count(), kind.firstPageRows);
    }
    EXPECT_EQ(page("2", 3)["data"]["list"].count(), 4u);
    EXPECT_EQ(page("2", 4)["data"]["list"].count(), 0u);

    std::string previous = "9999";
    for (const JSON& row : everything("-1", "", "", "0")) {
        for (const char* key : { "orderNo", "addTime", "typeName", "statusName", "moneyOperateStr", "money", "colorStatus" })
            EXPECT_TRUE(row.contains(key)) << key;
        EXPECT_LE(row["addTime"].stringValue(), previous);
        previous = row["addTime"].stringValue();
        EXPECT_TRUE(Decimal::parse(row["money"].stringValue()));
        EXPECT_EQ(row.contains("tradeNo"), row["accountType"].stringValue() == "1");
    }
}

// Tests range filtering: days are whole and both ends count; records older than six months count
// only with the history flag.
TEST_F(FundEndpointsTests, RangesAndTheHistoryFlag)
{
    const auto yesterday = everything("-1", daysAgo(1), daysAgo(1), "0");
    ASSERT_FALSE(yesterday.empty());
    for (const JSON& row : yesterday)
        EXPECT_EQ(row["addTime"].stringValue().substr(0, 10), daysAgo(1));

    const auto recent = everything("-1", daysAgo(365), daysAgo(0), "0");
    const auto withHistory = everything("-1", daysAgo(365), daysAgo(0), "1");
    EXPECT_LT(recent.size(), withHistory.size());
    const std::string archiveDay = Date::now().addingMonths(-6).format("yyyy-MM-dd");
    for (const JSON& row : recent)
        EXPECT_GE(row["addTime"].stringValue().substr(0, 10), archiveDay);

    const auto halfYearBefore = everything("-1", daysAgo(365), Date::now().addingMonths(-6).format("yyyy-MM-dd"), "1");
    EXPECT_FALSE(halfYearBefore.empty());
    EXPECT_TRUE(everything("-1", daysAgo(365), Date::now().addingMonths(-7).format("yyyy-MM-dd"), "0").empty());
}

// Tests the checks a real server makes: unknown kinds, bad pages and sizes, days that are not
// yyyy-MM-dd, one day without the other, a start after the end and a bad history flag.
TEST_F(FundEndpointsTests, RefusesBadRequests)
{
    struct Case {
        const char* name;
        std::string accountType;
        std::string index;
        std::string size;
        std::string start;
        std::string end;
        std::string history;
    };
    const Case cases[] = {
        { "kind", "5", "1", "10", "", "", "0" },
        { "page 0", "-1", "0", "10", "", "", "0" },
        { "page text", "-1", "x", "10", "", "", "0" },
        { "size", "-1", "1", "1000", "", "", "0" },
        { "slashes", "-1", "1", "10", "2018/01/05", "2018/02/05", "0" },
        { "no end", "-1", "1", "10", "2018-01-05", "", "0" },
        { "start after end", "-1", "1", "10", "2018-02-06", "2018-02-05", "0" },
        { "history", "-1", "1", "10", "", "", "2" },
    };
    for (const auto& bad : cases) {
        const JSON reply = client.post(listPath, token,
            { { "isHistory", bad.history }, { "accountType", bad.accountType }, { "endTime", bad.end },
                { "startTime", bad.start }, { "pageIndex", bad.index }, { "pageSize", bad.size } });
        EXPECT_NE(reply["status"].intValue(), 0) << bad.name;
    }
    const JSON reversed = client.post(summaryPath, token,
        { { "startTime", "2018-02-06" }, { "endTime", "2018-02-05" }, { "isHistory", "1" } });
    EXPECT_EQ(reversed["msg"].stringValue(), "开始时间必须小于或等于结束时间");
}

// Tests the totals: income and expense of the period and one row per kind present, each the exact
// sum of its records; the body's history flag (1, as the app sends it) counts archived records.
TEST_F(FundEndpointsTests, SummaryTotalsByKind)
{
    const std::string start = daysAgo(365);
    const std::string end = daysAgo(0);
    const JSON reply = client.post(std::string(summaryPath) + "?startTime=" + start + "&endTime=" + end + "&isHistory=0",
        token, { { "startTime", start }, { "endTime", end }, { "isHistory", "1" } });
    ASSERT_EQ(reply["status"].intValue(), 0);

    Decimal income;
    Decimal pay;
    std::map<std::string, Decimal> byKind;
    for (const JSON& row : everything("-1", start, end, "1")) {
        const Decimal money = *Decimal::parse(row["money"].stringValue());
        Decimal& total = row["moneyOperateStr"].stringValue() == "+" ? income : pay;
        total = *total.adding(money);
        byKind[row["typeName"].stringValue()] = *byKind[row["typeName"].stringValue()].adding(money);
    }
    const JSON data = reply["data"];
    EXPECT_EQ(data["sumIncome"].stringValue(), income.formatted(2));
    EXPECT_EQ(data["sumPay"].stringValue(), pay.formatted(2));
    const std::vector<std::pair<std::string, std::string>> kinds {
        { "充值", "账户充值" }, { "提现", "提现" }, { "购买", "购买商品" }, { "出售", "出售商品" },
    };
    ASSERT_EQ(data["list"].count(), kinds.size());
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const JSON row = data["list"][index];
        EXPECT_EQ(row["typeName"].stringValue(), kinds[index].first);
        EXPECT_EQ(row["sumMoney"].stringValue(), byKind[kinds[index].second].formatted(2));
        EXPECT_EQ(row["moneyOperateStr"].stringValue(), index == 0 || index == 3 ? "+" : "-");
    }
}

} // namespace
