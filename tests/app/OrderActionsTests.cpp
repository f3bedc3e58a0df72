#include <gtest/gtest.h>

#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "tests/app/OrderListTestCase.h"

namespace {

class OrderActionsTests : public OrderListTestCase {
protected:
    static constexpr const char* receivedPath = "/api/Order/ReceiveCompleted";
    static constexpr const char* notReceivedPath = "/api/Order/ReceiveFailed";
    static constexpr const char* praisePath = "/api/Order/saveEvaluatePraise";
    static constexpr const char* reBuyPath = "/api/Order/reBuy";
    static constexpr const char* payoutPath = "/api/Order/delayOrderInfo";
    static constexpr const char* payInfoPath = "/api/Order/getPayOrderInfo";

    // Payment data of an order as the cashiers read it.
    static JSON payInfo(bool pointsOnly)
    {
        return JSON::object({ { "orderNo", "A1" }, { "orderPrice", "12.50" }, { "userMoney", "30.00" },
            { "userKZuan", "35" }, { "isValid", false }, { "isFinger", false }, { "defaultValidateWay", "2" },
            { "isOnlyZuan", pointsOnly } });
    }

    void SetUp() override
    {
        OrderListTestCase::SetUp();
        for (const char* path : { receivedPath, notReceivedPath, praisePath })
            server.route(path, [this](const RecordedRequest&) { return actionReply; });
        server.route(reBuyPath, [this](const RecordedRequest&) { return reBuyReply; });
        server.route(payoutPath, StubReply::json(CanonicalReplies::okEnvelope(
                                     JSON::object({ { "paytime", "2018-02-12 10:00" }, { "accountType", "余额账户" } }))));
    }

    std::string shownPagePath() const
    {
        auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
        return page ? page->path : "";
    }

    // Whether the order's row in the tab still offers the button.
    bool offers(OrderListTableView& list, const std::string& orderNo, int code)
    {
        for (int section = 0; section < list.numberOfSections(); ++section) {
            if (list.data[section]["orderNo"].stringValue() == orderNo) {
                auto row = cell(list, section);
                return row && rowButton(*row, code);
            }
        }
        ADD_FAILURE() << "no order " << orderNo;
        return false;
    }

    StubReply actionReply = StubReply::json(CanonicalReplies::okEnvelope());
    StubReply reBuyReply = StubReply::json(CanonicalReplies::okEnvelope(
        JSON::object({ { "configId", 7 }, { "minNumber", "1" }, { "scale", "2" } })));
};

// Tests paying from a row: the order's payment data (type "1", not the mall) picks the cashier;
// leaving the points cashier unpaid keeps 立即支付; a payment the cashier reports takes it away in
// the tab on show and in the other tab holding the order.
TEST_F(OrderActionsTests, PayThroughTheCashier)
{
    const JSON unpaid = orderRow("A1", { { "ifShowRePay", true } });
    tabs[{ List::bought, "-1" }] = { unpaid };
    tabs[{ List::bought, "0" }] = { unpaid };
    auto centre = openOrderCentre();
    auto& list = *centre->buy;
    tapMenu(*list.headerView, 1);

    server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(payInfo(true))));
    tapRowButton(table(list, 1), 0, 10001);
    const auto asked = server.requestsTo(payInfoPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formValue("orderNo"), "A1");
    EXPECT_EQ(asked[0].formValue("type"), "1");
    EXPECT_EQ(asked[0].formValue("isMall"), "0");
    auto points = std::dynamic_pointer_cast<MMUPayViewController>(topScreen());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->type, "1");
    points->popBack();
    pump();
    EXPECT_TRUE(offers(table(list, 1), "A1", 10001));

    server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(payInfo(false))));
    tapRowButton(table(list, 1), 0, 10001);
    auto cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen());
    ASSERT_TRUE(cashier && cashier->callBack);
    EXPECT_EQ(cashier->viewModel->type, "1");
    cashier->callBack(true);
    pump();
    EXPECT_FALSE(offers(table(list, 1), "A1", 10001));
    EXPECT_FALSE(offers(table(list, 0), "A1", 10001));
}

// Tests confirming receipt on tab 待确认: after the confirm window it tells the server, and the
// order loses its receipt buttons there at once and in 全部 right after, without a reload.
TEST_F(OrderActionsTests, ConfirmReceiptClearsTheOrderInEveryTab)
{
    const JSON delivered = orderRow("A1", { { "ifShowGet", true } });
    tabs[{ List::bought, "-1" }] = { orderRow("A0"), delivered };
    tabs[{ List::bought, "11" }] = { delivered };
    auto centre = openOrderCentre();
    auto& list = *centre->buy;
    tapMenu(*list.headerView, 3);
    const auto loads = server.requestsTo(orderListPath).size();

    then([this] {
        EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "确认收货后货款将立即转款给卖家");
        EXPECT_EQ(doneButtonOfFront()->currentTitle(), "确认收货");
        EXPECT_EQ(cancelButtonOfFront()->currentTitle(), "取消");
    });
    then(tapDone());
    tapRowButton(table(list, 3), 0, 10002);
    const auto sent = server.requestsTo(receivedPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("orderNo"), "A1");
    EXPECT_EQ(sent[0].formValue("checkCode"), "");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_FALSE(offers(table(list, 3), "A1", 10002));
    EXPECT_FALSE(offers(table(list, 3), "A1", 10003));
    EXPECT_FALSE(offers(table(list, 0), "A1", 10002));
    EXPECT_FALSE(table(list, 0).data[1]["ifShowGet"].boolValue());
    EXPECT_EQ(server.requestsTo(orderListPath).size(), loads);
    EXPECT_FALSE(visibleToastText());
}

// Tests the two confirm windows' cancel: nothing is sent and the buttons stay.
TEST_F(OrderActionsTests, CancelledConfirmWindowsSendNothing)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1", { { "ifShowGet", true } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    then([this] { EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "如未收到货订单将转客服处理"); });
    then(tapCancel());
    tapRowButton(all, 0, 10003);
    then(tapOutside());
    tapRowButton(all, 0, 10002);
    EXPECT_TRUE(server.requestsTo(notReceivedPath).empty());
    EXPECT_TRUE(server.requestsTo(receivedPath).empty());
    EXPECT_TRUE(offers(all, "A1", 10002));
}

// Tests reporting goods not received: ReceiveFailed, then the receipt buttons go.
TEST_F(OrderActionsTests, NotReceivedClearsTheReceiptButtons)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1", { { "ifShowGet", true } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    then(tapDone());
    tapRowButton(all, 0, 10003);
    ASSERT_EQ(server.requestsTo(notReceivedPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(notReceivedPath)[0].formValue("orderNo"), "A1");
    EXPECT_FALSE(offers(all, "A1", 10003));
}

// Tests praise on 全部: the praise buttons go there and in every other tab holding the order; a
// refusal is toasted and leaves the buttons.
TEST_F(OrderActionsTests, PraiseClearsTheOrderEverywhere)
{
    const JSON done = orderRow("A1", { { "ifShowZan", true } });
    tabs[{ List::bought, "-1" }] = { done };
    tabs[{ List::bought, "2" }] = { orderRow("A9", { { "ifShowZan", true } }), done };
    auto centre = openOrderCentre();
    auto& list = *centre->buy;
    tapMenu(*list.headerView, 4);
    tapMenu(*list.headerView, 0);

    actionReply = StubReply::json(CanonicalReplies::failureEnvelope(5, "评价失败"));
    tapRowButton(table(list, 0), 0, 10004);
    EXPECT_EQ(visibleToastText(), "评价失败");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(offers(table(list, 0), "A1", 10004));
    advance(2);

    actionReply = StubReply::json(CanonicalReplies::okEnvelope());
    tapRowButton(table(list, 0), 0, 10004);
    EXPECT_EQ(server.requestsTo(praisePath).back().formValue("orderNo"), "A1");
    EXPECT_FALSE(offers(table(list, 0), "A1", 10005));
    EXPECT_FALSE(offers(table(list, 4), "A1", 10004));
    EXPECT_TRUE(offers(table(list, 4), "A9", 10004));
}

// Tests that a reply finds its order by number when the tab was reloaded in between and the row
// index now points at another order.
TEST_F(OrderActionsTests, ReplyFindsTheOrderAfterAReload)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1", { { "ifShowZan", true } }), orderRow("A2", { { "ifShowZan", true } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    actionReply = StubReply::json(CanonicalReplies::okEnvelope()).after(2);
    tapRowButton(all, 0, 10004);
    tabs[{ List::bought, "-1" }] = { orderRow("A2", { { "ifShowZan", true } }), orderRow("A1", { { "ifShowZan", true } }) };
    pullDown(all);
    advance(2);
    EXPECT_TRUE(offers(all, "A2", 10004));
    EXPECT_FALSE(offers(all, "A1", 10004));
}

// Tests the complaint: the window opens for the order; closing it changes nothing; an accepted
// complaint takes the praise buttons away.
TEST_F(OrderActionsTests, ComplaintClearsPraiseOnlyWhenAccepted)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1", { { "ifShowZan", true } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    tapRowButton(all, 0, 10005);
    auto window = driver->find<MMOrderComplainWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->orderNo, "A1");
    driver->tap(CGPoint { 20, 100 });
    pump();
    EXPECT_FALSE(driver->find<MMOrderComplainWindow>());
    EXPECT_TRUE(offers(all, "A1", 10004));

    tapRowButton(all, 0, 10005);
    window = driver->find<MMOrderComplainWindow>();
    ASSERT_TRUE(window && window->callBack);
    window->callBack();
    pump();
    EXPECT_FALSE(offers(all, "A1", 10004));
}

// Tests similar goods and the account data page: the goods list opens on the order's game and
// goods type with no area or server; the data page gets the order number.
TEST_F(OrderActionsTests, SimilarGoodsAndAccountData)
{
    tabs[{ List::bought, "-1" }] = { orderRow("A1", { { "ifShowOther", true }, { "extractAccount", true }, { "gameId", "12" },
                                         { "commodityType", "3" }, { "commodityTypeName", "金币" } }) };
    auto centre = openOrderCentre();
    auto& all = table(*centre->buy, 0);
    tapRowButton(all, 0, 10006);
    auto goods = std::dynamic_pointer_cast<MMProductListViewController>(topScreen());
    ASSERT_TRUE(goods);
    const auto& model = *goods->viewModel;
    EXPECT_EQ(model.gameName.value(), JSON::object({ { "name", "" }, { "id", "12" } }));
    EXPECT_EQ(model.gameType.value(), JSON::object({ { "name", "金币" }, { "id", "3" } }));
    EXPECT_EQ(model.gameArea.value(), JSON::object({ { "name", "游戏大区" }, { "id", "" } }));
    EXPECT_EQ(model.gameService.value(), JSON::object({ { "name", "服务器" }, { "id", "" } }));
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    tapRowButton(all, 0, 10007);
    auto data = std::dynamic_pointer_cast<MMAccountOrderGetViewController>(topScreen());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->orderNo.value(), "A1");
}

// Tests buying again in each list: a consignment opens the goods' detail; a guarantee trade asks
// reBuy and opens the retail order form of its reply (values percent-encoded); a refusal with
// status 1 opens the goods' order form (the account form for a game account in the bought list,
// always the single-goods form in the phone and card lists); another status is toasted; a failure
// without a reply shows nothing. Code 10009 does nothing.
TEST_F(OrderActionsTests, BuyAgainByTradeAndReply)
{
    auto centre = openOrderCentre();
    centre->viewModel->switchOrderKind("话费订单");
    pump();
    auto& bought = *centre->buy->viewModel;
    auto& phone = *centre->mobile->viewModel;
    auto popAll = [this] {
        visibleNavigationController()->popToViewController(navigationStack().at(1), false);
        pump();
    };

    bought.handleOrderAction(0, 10008, orderRow("A1", { { "businessTypeName", "寄售交易" } }));
    pump();
    auto detail = std::dynamic_pointer_cast<MMProductDetailViewController>(topScreen());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->viewModel->commodityNo.value(), "GA1");
    popAll();

    bought.handleOrderAction(0, 10008, orderRow("A2"));
    pump();
    EXPECT_EQ(server.requestsTo(reBuyPath).back().formValue("commodityNo"), "GA2");
    EXPECT_TRUE(shownPagePath().ends_with("/app/createRetailMallOrder.aspx?ID=7&num=1&ssc=2")) << shownPagePath();
    popAll();

    struct Case {
        OrderListViewModel* list;
        int code;
        std::string commodityType;
        std::string page;
    };
    reBuyReply = StubReply::json(CanonicalReplies::failureEnvelope(1, "配置已失效"));
    for (const Case& item : std::vector<Case> {
             { &bought, 10008, "-6", "/app/newCreateAccountOrder.aspx?ID=G%20A3" },
             { &bought, 10008, "1", "/app/newCreateSingleOrder.aspx?ID=G%20A3" },
             { &phone, 10007, "-6", "/app/newCreateSingleOrder.aspx?ID=G%20A3" },
         }) {
        item.list->handleOrderAction(0, item.code, orderRow("A3", { { "commodityType", item.commodityType }, { "commodityNo", "G A3" } }));
        pump();
        EXPECT_TRUE(shownPagePath().ends_with(item.page)) << shownPagePath();
        popAll();
    }

    // The phone list is the one on show, where its toasts appear.
    reBuyReply = StubReply::json(CanonicalReplies::failureEnvelope(5, "商品已下架"));
    phone.handleOrderAction(0, 10007, orderRow("A4"));
    pump();
    EXPECT_EQ(visibleToastText(), "商品已下架");
    EXPECT_EQ(navigationStack().size(), 2u);
    advance(2);
    reBuyReply = StubReply::dropped();
    phone.handleOrderAction(0, 10007, orderRow("A5"));
    pump();
    EXPECT_FALSE(visibleToastText());
    EXPECT_FALSE(visibleLoadingText());
    const auto asked = server.requests().size();
    bought.handleOrderAction(0, 10009, orderRow("A6"));
    phone.handleOrderAction(0, 10008, orderRow("A6"));
    pump();
    EXPECT_EQ(server.requests().size(), asked);
    EXPECT_EQ(navigationStack().size(), 2u);
}

// Tests the seller's buttons: 开始发货 opens the order's chat as the seller, 查看转款时间 shows when
// and where the money is paid out in a one-button window, and praise on 全部 reaches every other
// tab holding the order, 延时转款 included.
TEST_F(OrderActionsTests, SellerButtons)
{
    const JSON sold = orderRow("S1", { { "ifShowFh", true }, { "ifShowZan", true }, { "ifShowYszk", true } });
    tabs[{ List::sold, "-1" }] = { sold };
    tabs[{ List::sold, "10" }] = { sold };
    auto screen = openSoldOrders(5);
    tapMenu(*screen->headerView, 0);
    auto& all = table(*screen, 0);

    tapRowButton(all, 0, 10001);
    auto chat = std::dynamic_pointer_cast<MMChatViewController>(topScreen());
    ASSERT_TRUE(chat);
    EXPECT_FALSE(chat->isBuy);
    EXPECT_EQ(chat->orderNo, "S1");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    then([this] {
        EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "订单货款将于2018-02-12 10:00转账至您的余额账户");
        EXPECT_EQ(doneButtonOfFront()->currentTitle(), "确定");
    });
    then(tapDone());
    tapRowButton(all, 0, 10004);
    EXPECT_EQ(server.requestsTo(payoutPath).at(0).formValue("orderNo"), "S1");

    tapRowButton(all, 0, 10002);
    EXPECT_EQ(server.requestsTo(praisePath).at(0).formValue("orderNo"), "S1");
    EXPECT_FALSE(offers(all, "S1", 10002));
    EXPECT_FALSE(offers(table(*screen, 5), "S1", 10003));
    EXPECT_TRUE(offers(table(*screen, 5), "S1", 10001));
}

} // namespace
