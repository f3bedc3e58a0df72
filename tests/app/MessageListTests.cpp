#include <gtest/gtest.h>

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Message/MMMessageListTableView.h"
#include "app/Class/Me/Message/MMMessageListTableViewCell.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "app/Class/Me/Message/MMMessageListViewModel.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/web/URLRequest.h"
#include "platform/web/UIWebView.h"
#include "tests/app/MeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class MessageListTests : public MeTestCase {
protected:
    static constexpr const char* messagesPath = "/api/NewMessage/GetNewMsgList";
    static constexpr const char* orderInfoPath = "/api/Order/orderInfo";

    static JSON message(int number, const std::string& link = "")
    {
        return JSON::object({ { "title", "消息" + std::to_string(number) }, { "content", "内容<br>第二行&emsp;<i>完</i>" },
            { "sendTime", "2024-05-0" + std::to_string(number % 9 + 1) + " 10:00" }, { "linktitle", "查看详情" },
            { "link", link } });
    }

    static JSON page(int first, int count)
    {
        JSON rows = JSON::array();
        for (int number = first; number < first + count; ++number)
            rows.append(message(number));
        return JSON::object({ { "list", rows } });
    }

    // Replies take this long, so a load-more is still under way when the finger lifts.
    static constexpr double replyDelay = 0.5;

    // Pages 1 and 2 of ten messages and five; page 3 and later end the list with status -1.
    void routePages()
    {
        server.route(messagesPath, [](const RecordedRequest& request) {
            const int index = std::stoi(request.formValue("pageIndex").value_or("0"));
            if (index >= 3)
                return StubReply::json(CanonicalReplies::failureEnvelope(-1, "没有更多了")).after(replyDelay);
            return StubReply::json(CanonicalReplies::okEnvelope(index == 1 ? page(1, 10) : page(11, 5))).after(replyDelay);
        });
    }

    bool loadMore() { return loadMoreAndReply(*table(), messagesPath, replyDelay); }

    std::shared_ptr<MMMessageListViewController> openList(const std::string& msgType = "2")
    {
        logIn();
        auto root = UIViewController::create();
        root->setTitle(std::string("站内信"));
        showScreen(root);
        list = std::make_shared<MMMessageListViewController>();
        list->viewModel->msgType.accept(msgType);
        visibleNavigationController()->pushViewController(list, false);
        pump();
        return list;
    }

    std::shared_ptr<MMMessageListTableView> table() const { return list->tableView.lock(); }
    int rowCount() const { return table()->numberOfRowsInSection(0); }
    std::vector<std::string> pageIndexes() const
    {
        std::vector<std::string> indexes;
        for (const auto& request : server.requestsTo(messagesPath))
            indexes.push_back(request.formValue("pageIndex").value_or("?"));
        return indexes;
    }
    bool waitForRows(int count)
    {
        return waitUntil([&] { return rowCount() == count && !table()->refreshHeader()->isRefreshing() && !table()->refreshFooter()->isRefreshing(); });
    }

    std::shared_ptr<MMMessageListViewController> list;
};

// Tests the paging: page 1 with the category and empty dates, a load-more appends page 2, a
// status -1 ends the list without a toast, and pull-to-refresh replaces everything with page 1.
TEST_F(MessageListTests, PagesAppendUntilTheServerSaysNoMore)
{
    routePages();
    openList("2");
    EXPECT_EQ(list->title(), "站内信");
    ASSERT_TRUE(replyAfterRequest(messagesPath, 1, replyDelay));
    ASSERT_TRUE(waitForRows(10));
    const auto first = server.requestsTo(messagesPath)[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.formValue("msgType"), "2");
    EXPECT_EQ(first.formValue("startTime"), "");
    EXPECT_EQ(first.formValue("endTime"), "");
    EXPECT_EQ(first.formValue("pageIndex"), "1");
    EXPECT_EQ(first.formValue("pageSize"), "10");

    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitForRows(15));
    EXPECT_EQ(list->viewModel->data.value()[10]["title"].stringValue(), "消息11");
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitUntil([&] { return table()->refreshFooter()->isNoMoreData(); }));
    EXPECT_FALSE(visibleToastText());
    EXPECT_EQ(rowCount(), 15);

    ASSERT_TRUE(driver->pullToRefresh(*table()));
    ASSERT_TRUE(replyAfterRequest(messagesPath, 4, replyDelay));
    ASSERT_TRUE(waitForRows(10));
    EXPECT_EQ(pageIndexes(), (std::vector<std::string> { "1", "2", "3", "1" }));
}

// Tests that a load-more that fails for another reason toasts its message, keeps the rows and is
// asked for again by the next load-more instead of being skipped.
TEST_F(MessageListTests, FailedLoadMoreIsAskedForAgain)
{
    routePages();
    openList();
    ASSERT_TRUE(replyAfterRequest(messagesPath, 1, replyDelay));
    ASSERT_TRUE(waitForRows(10));
    server.route(messagesPath, StubReply::json(CanonicalReplies::failureEnvelope(1, "网络繁忙")).after(replyDelay));
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("网络繁忙"); }));
    EXPECT_FALSE(table()->refreshFooter()->isRefreshing());
    EXPECT_FALSE(table()->refreshFooter()->isNoMoreData());
    EXPECT_EQ(rowCount(), 10);
    advance(1.1);

    routePages();
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitForRows(15));
    EXPECT_EQ(pageIndexes(), (std::vector<std::string> { "1", "2", "2" }));
}

// Tests a message card: the clean text, the send time as sent, and the link button with its gap
// only for a message with a link.
TEST_F(MessageListTests, CardShowsTheLinkButtonOnlyWithALink)
{
    server.route(messagesPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "list",
        JSON::array({ message(1), message(2, "//www.example.com/news/1.html") }) } }))));
    openList();
    ASSERT_TRUE(waitForRows(2));
    auto plain = std::dynamic_pointer_cast<MMMessageListTableViewCell>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    auto linked = std::dynamic_pointer_cast<MMMessageListTableViewCell>(table()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(plain && linked);
    EXPECT_EQ(plain->titleLabel.lock()->text(), "消息1");
    EXPECT_EQ(plain->contentLabel.lock()->text(), "内容\n第二行 完");
    EXPECT_EQ(plain->timeLabel.lock()->text(), "2024-05-02 10:00");
    EXPECT_TRUE(plain->button.lock()->isHidden());
    EXPECT_EQ(plain->bottomTop.lock()->constant(), 0);
    EXPECT_EQ(plain->buttomHeight.lock()->constant(), 0);
    EXPECT_FALSE(linked->button.lock()->isHidden());
    EXPECT_EQ(linked->button.lock()->titleForState(UIControlState::Normal), "查看详情");
    EXPECT_EQ(linked->bottomTop.lock()->constant(), 10);
    EXPECT_EQ(linked->buttomHeight.lock()->constant(), 25);
    EXPECT_GT(table()->rectForRowAtIndexPath(IndexPath::forRow(1, 0)).height(),
        table()->rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height() + 30);

    // The button hands its message to the model, which opens the link in the in-app web page.
    ASSERT_TRUE(driver->tap(*linked->button.lock()));
    auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->path, "http://www.example.com/news/1.html");
}

// Tests where links lead: order links (any letter case) ask for the order by its whole "ID"
// parameter first; game-account links open the account; everything else opens as a web page, an
// address with a scheme as it is.
TEST_F(MessageListTests, LinksLeadToOrdersAccountsAndPages)
{
    routeData(messagesPath, JSON::object({ { "list", JSON::array() } }));
    routeData(orderInfoPath, JSON::object({ { "orderNo", "O77" }, { "businessType", 1 } }));
    openList();
    settle();
    auto& model = *list->viewModel;

    model.openLink(message(1, "http://m.example.com/User/OrderInfo.ASPX?orderID=9&ID=5512"));
    ASSERT_TRUE(waitForRequests(orderInfoPath, 1));
    EXPECT_EQ(server.requestsTo(orderInfoPath)[0].formValue("orderNo"), "5512");
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMOrderDetailViewController>(topScreen()) != nullptr; }));
    visibleNavigationController()->popToViewController(list, false);

    model.openLink(message(1, "http://m.example.com/idtrade.aspx?GameID=3&id=8801"));
    auto account = std::dynamic_pointer_cast<MMAccountDetailViewController>(topScreen());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->viewModel->commodityNo.value(), "8801");
    visibleNavigationController()->popToViewController(list, false);

    const std::vector<std::pair<std::string, std::string>> pages {
        { "http://m.example.com/idtrade.aspx", "http://m.example.com/idtrade.aspx" },
        { "//m.example.com/news.aspx?id=1", "http://m.example.com/news.aspx?id=1" },
        { "https://m.example.com/a", "https://m.example.com/a" },
    };
    for (const auto& [link, path] : pages) {
        model.openLink(message(1, link));
        auto page = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
        ASSERT_NE(page, nullptr) << link;
        EXPECT_EQ(page->path, path);
        // These hosts are not the app's own: the page opens without the session's token or device.
        const std::string loaded = MMSellH5ViewController::signedAddress(page->path);
        EXPECT_EQ(loaded.find("token="), std::string::npos) << loaded;
        EXPECT_EQ(loaded.find("deviceId="), std::string::npos) << loaded;
        visibleNavigationController()->popToViewController(list, false);
    }
    // A link to the app's own host opens signed.
    model.openLink(message(1, server.url("/app/notice.aspx")));
    auto own = std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    ASSERT_NE(own, nullptr);
    pump();
    const auto ownRequest = own->webView.lock()->request();
    ASSERT_TRUE(ownRequest);
    EXPECT_NE(ownRequest->urlString().find("token=token-demo"), std::string::npos);
    visibleNavigationController()->popToViewController(list, false);
    // The order link's lookup and the order detail's own load of that order; no other link asked.
    const auto lookups = server.requestsTo(orderInfoPath);
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[1].formValue("orderNo"), "O77");
}

struct OrderCase {
    JSON order;
    std::string screen;
};

// Tests which screen an order opens, by its business type (read as text and as a number) and game.
TEST_F(MessageListTests, OrderScreenFollowsTheOrderKind)
{
    routeData(messagesPath, JSON::object({ { "list", JSON::array() } }));
    openList();
    settle();
    const OrderCase cases[] {
        { JSON::object({ { "orderNo", "A1" }, { "businessType", "5" }, { "gameId", "598" } }), "account" },
        { JSON::object({ { "orderNo", "A2" }, { "businessType", 5 } }), "account" },
        { JSON::object({ { "orderNo", "V1" }, { "businessType", 1 }, { "gameId", 598 } }), "video" },
        { JSON::object({ { "orderNo", "C1" }, { "businessType", "4" } }), "chat" },
        { JSON::object({ { "orderNo", "D1" }, { "businessType", 2 }, { "gameId", "12" } }), "detail" },
        { JSON::object(), "detail" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.order.dump());
        list->viewModel->openOrder(testCase.order);
        const auto top = topScreen();
        const std::string orderNo = testCase.order["orderNo"].stringValue();
        if (testCase.screen == "account") {
            auto screen = std::dynamic_pointer_cast<MMAccountDetailCenterViewController>(top);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->viewModel->orderNo.value(), orderNo);
            EXPECT_FALSE(screen->viewModel->isSell);
        } else if (testCase.screen == "video") {
            auto screen = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(top);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->orderNo.value(), orderNo);
            EXPECT_FALSE(screen->isMobilie);
        } else if (testCase.screen == "chat") {
            auto screen = std::dynamic_pointer_cast<MMChatViewController>(top);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->orderNo, orderNo);
            EXPECT_FALSE(screen->isBuy);
        } else {
            auto screen = std::dynamic_pointer_cast<MMOrderDetailViewController>(top);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->viewModel->orderNo.value(), orderNo);
            EXPECT_TRUE(screen->viewModel->isBuy);
        }
        visibleNavigationController()->popToViewController(list, false);
    }
}

// Tests that a failed order lookup toasts its message and opens nothing.
TEST_F(MessageListTests, FailedOrderLookupOpensNothing)
{
    routeData(messagesPath, JSON::object({ { "list", JSON::array() } }));
    routeFailure(orderInfoPath, "订单不存在");
    openList();
    settle();
    list->viewModel->openLink(message(1, "http://m.example.com/orderinfo.aspx?ID=1"));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("订单不存在"); }));
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(topScreen(), list);
}

} // namespace
