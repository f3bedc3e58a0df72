#include <gtest/gtest.h>

#include "app/Class/Me/Order/MMBuyOrderViewController.h"
#include "tests/app/OrderListTestCase.h"

namespace {

class OrderListTableTests : public OrderListTestCase {
protected:
    void putOrders(List list, const std::string& status, int count, const std::string& prefix = "A")
    {
        auto& rows = tabs[{ list, status }];
        for (int number = 1; number <= count; ++number)
            rows.push_back(orderRow(prefix + std::to_string(number)));
    }
};

// Tests paging: 25 orders over three pages show 10, then 20, then 25 rows, and the footer then
// says there is no more; a pull-down starts again at page 1.
TEST_F(OrderListTableTests, PagesAppendUntilTheLastPage)
{
    putOrders(List::bought, "-1", 25);
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    EXPECT_EQ(all.numberOfSections(), 10);
    EXPECT_FALSE(all.refreshFooter()->isNoMoreData());
    pullUp(all);
    EXPECT_EQ(all.numberOfSections(), 20);
    pullUp(all);
    EXPECT_EQ(all.numberOfSections(), 25);
    EXPECT_TRUE(all.refreshFooter()->isNoMoreData());
    EXPECT_EQ(all.data[24]["orderNo"].stringValue(), "A25");

    pullDown(all);
    EXPECT_EQ(all.numberOfSections(), 10);
    EXPECT_FALSE(all.refreshFooter()->isNoMoreData());
    const auto requests = pageRequests(List::bought, "-1");
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].formValue("pageIndex"), "3");
    EXPECT_EQ(requests[3].formValue("pageIndex"), "1");
}

// Tests the request's fourteen keys, without a search and with one (ids that are numbers go as
// they are, ids written as text and missing rows as -1; days get their times of day).
TEST_F(OrderListTableTests, RequestCarriesTheFilter)
{
    auto centre = openOrderCentre();
    const auto plain = pageRequests(List::bought, "-1").at(0);
    const std::vector<std::pair<std::string, std::string>> expectedPlain {
        { "status", "-1" }, { "type", "0" }, { "pageIndex", "1" }, { "pageSize", "10" }, { "orderNo", "" },
        { "commodityNo", "" }, { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" },
        { "commodityType", "-1" }, { "businessType", "-1" }, { "startTime", "" }, { "endTime", "" },
        { "isHistory", "0" },
    };
    for (const auto& [key, value] : expectedPlain)
        EXPECT_EQ(plain.formValue(key), value) << key;

    auto& model = centre->buy->viewModel->filter;
    model.commodityNo = "A123";
    model.gameName = JSON::object({ { "id", 12 }, { "name", "剑影江湖" } });
    model.gameArea = JSON::object({ { "id", 3 }, { "name", "一区" } });
    model.gameService = JSON::object({ { "id", "301" }, { "name", "一服" } });
    model.startTime = "2018/06/01";
    model.endTime = "2018-06-30";
    model.isH = 1;
    pullDown(table(*centre->buy, 0));
    const auto filtered = pageRequests(List::bought, "-1").back();
    const std::vector<std::pair<std::string, std::string>> expectedFiltered {
        { "orderNo", "A123" }, { "commodityNo", "" }, { "gameId", "12" }, { "areaId", "3" }, { "serverId", "-1" },
        { "commodityType", "-1" }, { "businessType", "-1" }, { "startTime", "2018-06-01 00:00:00" },
        { "endTime", "2018-06-30 23:59:59" }, { "isHistory", "1" },
    };
    for (const auto& [key, value] : expectedFiltered)
        EXPECT_EQ(filtered.formValue(key), value) << key;
}

// Tests the page request of the other lists, every key in its order: the phone list (days without
// a time of day), the card list (the keyword as "sequence", game, server and area), the sold list
// (fixed values, no keyword and no history flag).
TEST_F(OrderListTableTests, EachListSendsItsKeys)
{
    auto centre = openOrderCentre();
    auto& phone = centre->viewModel;
    phone->orderType = JSON::object({ { "id", "1" }, { "name", "话费订单" } });
    phone->commodityNo = "P1";
    phone->start = "2018/01/02";
    phone->end = "2018-02-01";
    phone->isH = 1;
    phone->gameName = JSON::object({ { "id", 12 } });
    phone->applySearch();
    pump();
    centre->viewModel->orderType = JSON::object({ { "id", "2" }, { "name", "点卡订单" } });
    centre->viewModel->commodityNo = "8001";
    centre->viewModel->applySearch();
    pump();
    auto sold = openSoldOrders();

    using Keys = std::vector<std::pair<std::string, std::string>>;
    auto keysOf = [](const RecordedRequest& request) {
        Keys keys;
        for (const auto& [key, value] : request.form)
            if (key != "appId" && key != "signature" && key != "platform" && key != "token" && key != "deviceId")
                keys.emplace_back(key, value);
        return keys;
    };
    EXPECT_EQ(keysOf(pageRequests(List::phone, "-1").back()),
        (Keys { { "pageSize", "10" }, { "pageIndex", "1" }, { "type", "1" }, { "orderNo", "P1" }, { "status", "-1" },
            { "isHistory", "1" }, { "startTime", "2018-01-02" }, { "endTime", "2018-02-01" } }));
    EXPECT_EQ(keysOf(pageRequests(List::card, "-1").back()),
        (Keys { { "pageSize", "10" }, { "pageIndex", "1" }, { "isHistory", "1" }, { "type", "1" }, { "sequence", "8001" },
            { "status", "-1" }, { "startTime", "2018-01-02" }, { "endTime", "2018-02-01" }, { "gameId", "12" },
            { "serverId", "-1" }, { "areaId", "-1" } }));
    EXPECT_EQ(keysOf(pageRequests(List::sold, "-1").back()),
        (Keys { { "status", "-1" }, { "type", "1" }, { "pageIndex", "1" }, { "pageSize", "10" }, { "commodityNo", "" },
            { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" }, { "commodityType", "-1" },
            { "businessType", "-1" }, { "startTime", "" }, { "endTime", "" } }));
    (void)sold;
}

// Tests failures: a refused page 1 with status 1 shows "暂无订单信息", with another status
// "下拉重试", both without rows and without a toast; a failure without a reply leaves the rows; a
// refused later page keeps the rows and the next pull-up asks for it again; rows that arrive hide
// the empty view.
TEST_F(OrderListTableTests, FailuresKeepOrEmptyTheRows)
{
    putOrders(List::bought, "-1", 25);
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    pullUp(all);
    failing[{ List::bought, "-1", 3 }] = 5;
    pullUp(all);
    EXPECT_EQ(all.numberOfSections(), 20);
    EXPECT_TRUE(all.nodata->isHidden());
    failing.clear();
    pullUp(all);
    EXPECT_EQ(pageRequests(List::bought, "-1").back().formValue("pageIndex"), "3");
    EXPECT_EQ(all.numberOfSections(), 25);

    failing[{ List::bought, "-1", 1 }] = std::nullopt;
    pullDown(all);
    EXPECT_EQ(all.numberOfSections(), 25);
    EXPECT_TRUE(all.nodata->isHidden());

    for (const auto& [status, text] : std::vector<std::pair<int, std::string>> { { 1, "暂无订单信息" }, { 5, "下拉重试" } }) {
        failing[{ List::bought, "-1", 1 }] = status;
        pullDown(all);
        EXPECT_EQ(all.numberOfSections(), 0);
        EXPECT_FALSE(all.nodata->isHidden());
        EXPECT_EQ(all.nodata->titleLabel->text(), text);
    }
    EXPECT_FALSE(visibleToastText());

    failing.clear();
    pullDown(all);
    EXPECT_EQ(all.numberOfSections(), 10);
    EXPECT_TRUE(all.nodata->isHidden());
}

// Tests the empty view of a tab without orders, on the bought and the sold list: a first page
// that loads empty shows none (only a refused load does); once a refusal showed it, an empty page
// that loads leaves it as it was, and rows put it away.
TEST_F(OrderListTableTests, OnlyARefusedLoadShowsTheEmptyView)
{
    auto centre = openOrderCentre();
    auto sold = openSoldOrders();
    for (const auto& [list, screen] : std::vector<std::pair<List, const OrderListViewController*>> {
             { List::bought, centre->buy.get() }, { List::sold, sold.get() } }) {
        auto& all = table(*screen, 0);
        ASSERT_EQ(pageRequests(list, "-1").size(), 1u);
        EXPECT_EQ(all.numberOfSections(), 0);
        EXPECT_TRUE(all.nodata->isHidden());

        failing[{ list, "-1", 1 }] = 5;
        pullDown(all);
        failing.clear();
        pullDown(all);
        EXPECT_FALSE(all.nodata->isHidden());
        EXPECT_EQ(all.nodata->titleLabel->text(), "下拉重试");

        putOrders(list, "-1", 1);
        pullDown(all);
        EXPECT_EQ(all.numberOfSections(), 1);
        EXPECT_TRUE(all.nodata->isHidden());
    }
}

// Tests that a row without an order number (none, or an empty one) is never marked: not on the
// bought and sold lists, which poll, and not on the card list, whose rows carry "sequence" and
// which polls nothing.
TEST_F(OrderListTableTests, RowsWithoutAnOrderNumberAreNotMarked)
{
    JSON numberless = orderRow("");
    numberless.remove("orderNo");
    numberless.set("sequence", "8001");
    for (List list : { List::bought, List::sold, List::card })
        tabs[{ list, "-1" }] = { orderRow("A1"), orderRow(""), numberless };
    unread = JSON::array({ JSON::object({ { "order", "A1" } }) });
    auto marks = [this](OrderListTableView& list) {
        std::string shown;
        for (int section = 0; section < list.numberOfSections(); ++section)
            shown += cell(list, section)->messageMark()->isHidden() ? '-' : 'M';
        return shown;
    };

    auto centre = openOrderCentre();
    advance(4);
    EXPECT_EQ(marks(table(*centre->buy, 0)), "M--");
    centre->viewModel->switchOrderKind("点卡订单");
    pump();
    advance(4);
    EXPECT_EQ(marks(table(*centre->card, 0)), "---");
    auto sold = openSoldOrders();
    advance(4);
    EXPECT_EQ(marks(table(*sold, 0)), "M--");
}

// Tests message polling: every table of a tab whose orders get messages asks from its creation,
// at once and then every 4 seconds, with the numbers of its guarantee trades, and marks the
// orders whose number lies in the list of those named (an unread A12 marks A1 too); it goes on
// while its tab is hidden and while another screen covers the list. A tab of orders without
// messages (待付款) never asks, not even once.
TEST_F(OrderListTableTests, EveryGuaranteeTabPollsFromItsCreation)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1"), orderRow("B1", { { "businessTypeName", "寄售交易" } }), orderRow("A12") };
    tabs[{ List::bought, "0" }] = { orderRow("P1") };
    tabs[{ List::bought, "1" }] = { orderRow("C1") };
    unread = JSON::array({ JSON::object({ { "order", "A12" } }) });
    auto centre = openOrderCentre();
    auto asked = [this](const std::string& numbers) {
        std::size_t count = 0;
        for (const auto& request : server.requestsTo(messagesPath))
            count += request.formValue("orderNo") == numbers;
        return count;
    };
    // The first tick came before the rows: nothing to ask then.
    EXPECT_TRUE(server.requestsTo(messagesPath).empty());
    advance(4);
    ASSERT_EQ(asked(",A1,A12"), 1u);
    auto& all = table(*centre->buy, 0);
    EXPECT_EQ(all.messNumber, ",A12");
    EXPECT_FALSE(cell(all, 0)->messageMark()->isHidden());
    EXPECT_TRUE(cell(all, 1)->messageMark()->isHidden());
    EXPECT_FALSE(cell(all, 2)->messageMark()->isHidden());

    // 待付款 and 待发货 get their rows; back on 全部, all three tables of guarantee tabs go on asking.
    tapMenu(*centre->buy->headerView, 1);
    tapMenu(*centre->buy->headerView, 2);
    tapMenu(*centre->buy->headerView, 0);
    advance(4);
    EXPECT_EQ(asked(",A1,A12"), 2u);
    EXPECT_EQ(asked(",C1"), 1u);
    EXPECT_EQ(asked(",P1"), 0u);
    EXPECT_FALSE(table(*centre->buy, 1).isPollingMessages());
    EXPECT_TRUE(table(*centre->buy, 2).isPollingMessages());

    centre->show(std::make_shared<UIViewController>(), nullptr);
    pump();
    advance(8);
    EXPECT_EQ(asked(",A1,A12"), 4u);
    EXPECT_EQ(asked(",C1"), 3u);
    EXPECT_EQ(asked(",P1"), 0u);
}

// Tests which tables keep a polling timer: the bought list's -1, 1 and 11 and the sold list's -1,
// 1, 11 and 10 after their first tick; the phone and card lists have none at all.
TEST_F(OrderListTableTests, OnlyTabsWithMessagesKeepPolling)
{
    auto centre = openOrderCentre();
    centre->viewModel->switchOrderKind("话费订单");
    pump();
    auto sold = openSoldOrders();
    advance(0);
    pump();
    const auto polling = [](const OrderListViewController& list) {
        std::string statuses;
        for (const auto& tab : list.scrollView->tables)
            if (tab->isPollingMessages())
                statuses += (statuses.empty() ? "" : " ") + tab->status;
        return statuses;
    };
    EXPECT_EQ(polling(*centre->buy), "-1 1 11");
    EXPECT_EQ(polling(*sold), "-1 1 11 10");
    EXPECT_EQ(polling(*centre->mobile), "");
    EXPECT_EQ(polling(*centre->card), "");
}

// Tests that a tab without guarantee trades asks nothing and keeps the marks it had.
TEST_F(OrderListTableTests, TabWithoutGuaranteeTradesAsksNothing)
{
    tabs[{ List::bought, "-1" }] = { orderRow("B1", { { "businessTypeName", "寄售交易" } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    all.messNumber = ",B1";
    advance(8);
    EXPECT_TRUE(server.requestsTo(messagesPath).empty());
    EXPECT_EQ(all.messNumber, ",B1");
}

} // namespace
