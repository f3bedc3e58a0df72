#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewModel.h"
#include "app/Class/Me/MyMoney/MoneyList/View/KSMMFundsListTableViewCell.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UILabel.h"
#include "tests/app/MoneyListTestCase.h"
#include "tests/support/CanonicalReplies.h"

// The fund records screen against a stub service: a summary reply and, per accountType, a number
// of pages of records; single pages can be made to fail, and replies can be held back.
class FundRecordsTestCase : public MoneyListTestCase {
protected:
    static constexpr const char* summaryPath = "/api/UserCenter/getUserAccounts";
    static constexpr const char* listPath = "/api/UserCenter/accountRecordList";

    struct Kind {
        int totalPage = 1;
        int rowsPerPage = 10;
    };

    void SetUp() override
    {
        MoneyListTestCase::SetUp();
        server.route(summaryPath, [this](const RecordedRequest&) { return summaryReply; });
        server.route(listPath, [this](const RecordedRequest& request) { return listReply(request); });
    }

    // One record of an accountType: withdrawals carry a trade number.
    static JSON fundRecord(const std::string& accountType, int number)
    {
        const bool income = accountType == "0" || accountType == "3";
        return JSON::object({
            { "orderNo", "FR" + std::to_string(number) },
            { "addTime", "2018-02-01 10:00:00" },
            { "typeName", "类型" + accountType },
            { "statusName", "成功" },
            { "moneyOperateStr", income ? "+" : "-" },
            { "money", "12.5" },
            { "colorStatus", income ? 1 : 2 },
            { "tradeNo", "TX" + std::to_string(number) },
        });
    }

    StubReply listReply(const RecordedRequest& request)
    {
        const std::string type = request.formValue("accountType").value_or("");
        const int page = std::stoi(request.formValue("pageIndex").value_or("1"));
        if (failing.contains({ type, page }))
            return StubReply::json(CanonicalReplies::failureEnvelope(5, "服务繁忙"));
        const Kind kind = kinds.contains(type) ? kinds[type] : Kind {};
        JSON rows = JSON::array();
        for (int row = 0; row < kind.rowsPerPage; ++row)
            rows.append(fundRecord(type, (page - 1) * kind.rowsPerPage + row));
        StubReply reply = StubReply::json(
            CanonicalReplies::okEnvelope(JSON::object({ { "totalPage", kind.totalPage }, { "list", rows } })));
        return request.formValue("startTime") == heldStart ? reply.after(5) : reply;
    }

    // The screen pushed over a first screen, its first loads answered.
    std::shared_ptr<MMMoneyListViewController> openFundRecords()
    {
        auto origin = std::make_shared<UIViewController>();
        origin->setTitle("我的资金");
        showScreen(origin);
        auto screen = std::make_shared<MMMoneyListViewController>();
        origin->show(screen, nullptr);
        pump();
        return screen;
    }

    std::vector<RecordedRequest> listRequests(const std::string& accountType) const
    {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.requestsTo(listPath))
            if (request.formValue("accountType") == accountType)
                found.push_back(request);
        return found;
    }

    static MMMoneyListTableView& list(MMMoneyListViewController& screen, int tab) { return *screen.scrollView->tables.at(tab); }
    static MMMoneyListSummaryView& header(MMMoneyListViewController& screen, int tab) { return *screen.scrollView->summarys.at(tab); }
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }

    void pullUp(MMMoneyListTableView& table)
    {
        table.refreshFooter()->beginRefreshing();
        pump();
    }

    void tapTab(const std::weak_ptr<MMMenuButton>& button)
    {
        ASSERT_TRUE(driver->tap(*button.lock()));
        pump();
    }

    StubReply summaryReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
        { "sumIncome", 1200 },
        { "sumPay", 35.5 },
        { "list", JSON::array({ JSON::object({ { "typeName", "充值" }, { "moneyOperateStr", "+" }, { "sumMoney", 1200 } }),
                      JSON::object({ { "typeName", "购买" }, { "moneyOperateStr", "-" }, { "sumMoney", 35.5 } }) }) },
    })));
    std::map<std::string, Kind> kinds { { "-1", { 3, 10 } }, { "1", { 1, 2 } }, { "3", { 1, 0 } } };
    std::set<std::pair<std::string, int>> failing;
    // List requests whose startTime is this are answered 5 seconds late.
    std::optional<std::string> heldStart;
};
