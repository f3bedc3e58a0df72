#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertView.h"
#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertWindow.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewModel.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListTableView.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The demo user's game-account order waiting for the purchase confirmation, and a goods order the
// demo user sold that awaits delivery.
constexpr const char* accountOrder = "610030000009";
constexpr const char* soldOrder = "610031000001";

class AccountOrdersAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(origin = startAsDemoUserOn("我的"));
    }
    bool isVisible(const std::shared_ptr<UIViewController>& page) const
    {
        return page->viewIfLoaded() && !page->viewIfLoaded()->isHidden();
    }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(button.lock());
        ASSERT_TRUE(driver->tap(*button.lock()));
        pump();
    }

    // Taps the account alert's confirm button once the alert is up.
    void confirmAccountAlertWhenAsked(int triesLeft = 200)
    {
        DispatchQueue::main().asyncAfter(0.1, [this, triesLeft] {
            auto alert = driver->find<MMOrderAccountAlertWindow>();
            if (alert && alert->contentView && !alert->isHidden()) {
                driver->layout();
                for (const auto& view : alert->contentView->subviews()) {
                    auto button = std::dynamic_pointer_cast<UIButton>(view);
                    if (button && button->currentTitle() == MMOrderAccountAlertView::doneTitle) {
                        EXPECT_TRUE(driver->tap(*button));
                        return;
                    }
                }
            }
            if (triesLeft > 0)
                confirmAccountAlertWhenAsked(triesLeft - 1);
        });
    }

    std::shared_ptr<UIViewController> origin;
};

// Tests a bought game account from the order list to its data: the row opens the account-order
// centre on the trading page with the ID pictures and the purchase to confirm; confirmed, the
// service changes the account and the page offers its data; after the account alert the data page
// shows the account the service hands over.
TEST_F(AccountOrdersAgainstServiceTests, BoughtAccountFromTheListToItsData)
{
    auto orders = std::make_shared<MMMyOrderViewController>();
    origin->show(orders, nullptr);
    pump();
    auto& all = *orders->buy->scrollView->tables.at(0);
    ASSERT_TRUE(waitUntil([&] { return all.numberOfSections() > 0; }, replyTimeout));
    int section = 0;
    while (section < all.numberOfSections() && all.data[section]["orderNo"].stringValue() != accountOrder)
        ++section;
    ASSERT_LT(section, all.numberOfSections()) << "no row " << accountOrder;
    all.delegate()->tableViewDidSelectRowAtIndexPath(all, IndexPath::forRow(0, section));
    auto centre = waitForScreen<MMAccountDetailCenterViewController>();
    ASSERT_TRUE(centre);

    auto trading = centre->orderTrading();
    ASSERT_TRUE(waitUntil([&] { return isVisible(trading) && trading->data.value()["isConfirmBuy"].intValue() == 1; }, replyTimeout));
    EXPECT_EQ(trading->data.value()["idImageList"].count(), 2u);
    EXPECT_FALSE(trading->buyButton.lock()->isHidden());
    tap(trading->buyButton);
    ASSERT_TRUE(waitUntil([&] { return trading->data.value()["orderStatus"].intValue() == 8; }, replyTimeout));
    driver->layout();
    ASSERT_FALSE(trading->getAccountButton.lock()->isHidden());

    // The account alert waits in a run of its own, where this check keeps coming round.
    confirmAccountAlertWhenAsked();
    tap(trading->getAccountButton);
    auto data = waitForScreen<MMAccountOrderGetViewController>();
    ASSERT_TRUE(data);
    ASSERT_TRUE(waitUntil([&] { return data->data.value()["content"].stringValue().find("游戏账号：ks000009") != std::string::npos; },
        replyTimeout));
    EXPECT_NE(HeadlessWebEngine::of(*data->webView.lock())->documentHTML().find("游戏账号：ks000009"), std::string::npos);
}

// Tests the seller's chat page against the service: the page the chat host serves for the token
// cookie is the seller's, the escrow address the service names is called, and the page's
// "我已发货" (bridge code 1) marks the order delivered, after which the reloaded page says so.
TEST_F(AccountOrdersAgainstServiceTests, SellerChatMarksTheDelivery)
{
    auto chat = std::make_shared<MMChatViewController>();
    chat->orderNo = soldOrder;
    chat->isBuy = false;
    origin->show(chat, nullptr);
    pump();
    auto& engine = *HeadlessWebEngine::of(*chat->webView);
    ASSERT_TRUE(waitUntil([&] { return chat->jsContext && engine.documentHTML().find("状态：<span id=\"status\">待发货") != std::string::npos; },
        replyTimeout)) << engine.documentHTML();
    EXPECT_NE(engine.documentHTML().find("<body class=\"seller\">"), std::string::npos);
    EXPECT_EQ(chat->title(), "与买家聊天");
    EXPECT_TRUE(service->waitForLogLine("的卖家已进入聊天", replyTimeout)) << "the escrow address was not called";

    ASSERT_TRUE(engine.callExportedMethod(MMChatViewController::bridgeName, "sendOrderInfo", { JSValue::string("1") }));
    ASSERT_TRUE(waitUntil([&] { return engine.documentHTML().find("状态：<span id=\"status\">待确认收货") != std::string::npos; },
        replyTimeout)) << engine.documentHTML();
}

// Tests the paid page of an account order whose account customer service has not checked yet: no
// verification block, the check's words in the status line and the second step unlit.
TEST_F(AccountOrdersAgainstServiceTests, PaidAccountBeforeTheCheckShowsTheUncheckedPage)
{
    auto centre = std::make_shared<MMAccountDetailCenterViewController>();
    centre->viewModel->orderNo.setValue("610030000014");
    origin->show(centre, nullptr);
    auto payed = centre->payed();
    ASSERT_TRUE(waitUntil([&] { return isVisible(payed) && payed->data.value()["orderNo"].stringValue() == "610030000014"; },
        replyTimeout));
    EXPECT_EQ(payed->data.value()["isZlyz"].intValue(), 0);
    EXPECT_TRUE(payed->verBackView.lock()->isHidden());
    EXPECT_EQ(payed->statusLabel.lock()->text(), "客服正在核对账号资料，请耐心等待");
}

} // namespace
