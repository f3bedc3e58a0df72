#include <gtest/gtest.h>

#include <functional>

#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMCardOrderDetailViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* statusPath = "/api/Order/getOrderStatus";

class PayResultTests : public ConfirmWindowTestCase {
protected:
    void SetUp() override
    {
        ConfirmWindowTestCase::SetUp();
        KSMMApp::shared().token.setValue("T0K");
        server.route(statusPath, StubReply::json(CanonicalReplies::failureEnvelope(-1, "订单未支付")));
    }

    // The result page pushed over the given screens (bottom first) for order 610001.
    std::shared_ptr<KSMMPayResultViewController> openResult(std::optional<std::string> orderType,
        std::vector<std::shared_ptr<UIViewController>> below = {}, std::optional<std::string> orderNo = "610001")
    {
        if (below.empty()) {
            auto opener = UIViewController::create();
            opener->setTitle("下单页");
            below.push_back(opener);
        }
        auto navigation = showScreen(below.front());
        for (std::size_t index = 1; index < below.size(); ++index)
            navigation->pushViewController(below[index], false);
        page = KSMMPayResultViewController::create();
        page->orderNo = std::move(orderNo);
        page->type = std::move(orderType);
        navigation->pushViewController(page, false);
        pump();
        return page;
    }
    std::size_t statusRequests() const { return server.requestsTo(statusPath).size(); }
    // Moves the clock and waits until the requests due by then have been answered.
    void advanceAndSettle(double seconds, std::size_t expectedRequests)
    {
        advance(seconds);
        EXPECT_TRUE(waitUntil([&] { return statusRequests() >= expectedRequests; }));
        pump();
    }
    void answer(const JSON& data) { server.route(statusPath, StubReply::json(CanonicalReplies::okEnvelope(data))); }

    std::shared_ptr<KSMMPayResultViewController> page;
};

// Tests the page and its polling when every request fails: the title and picture, requests at 0,
// 2, 6, 10 and 14 seconds with the order in the address and the form, the customer-service offer
// once after the fifth failure, and no request after that.
TEST_F(PayResultTests, PollsFiveTimesThenOffersCustomerService)
{
    openResult("1");
    EXPECT_EQ(page->title(), "支付结果");
    EXPECT_NE(page->imageView.lock()->image(), nullptr);
    EXPECT_TRUE(page->backButton.lock()->isHidden());
    ASSERT_TRUE(waitUntil([&] { return statusRequests() == 1; }));
    const auto first = server.requestsTo(statusPath).at(0);
    EXPECT_EQ(first.rawQuery, "orderType=1&orderNo=610001");
    EXPECT_EQ(first.formValue("orderNo"), "610001");
    EXPECT_EQ(first.formValue("orderType"), "1");

    advanceAndSettle(1.9, 1);
    EXPECT_EQ(statusRequests(), 1u);
    advanceAndSettle(0.1, 2);
    advanceAndSettle(4, 3);
    advanceAndSettle(4, 4);
    std::string offered;
    then([&] {
        offered = frontWindow()->alert->messageLabel.lock()->text();
        tapCancel()();
    });
    advanceAndSettle(4, 5);
    ASSERT_TRUE(waitUntil([&] { return !offered.empty(); }));
    EXPECT_EQ(offered, "订单支付异常,请联系客服处理");
    advanceAndSettle(20, 5);
    EXPECT_EQ(statusRequests(), 5u);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(topScreen(), page);
}

struct RedirectCase {
    int redirectType;
    std::optional<std::string> orderType;
    const char* businessType;
    const char* gameId;
    std::function<bool(const std::shared_ptr<UIViewController>&)> opened;
};

// Tests the redirect table: each answer opens its screen with the order's inputs, and the result
// page is no longer under it.
TEST_F(PayResultTests, RedirectTable)
{
    const auto is = [](auto check) { return check; };
    const RedirectCase cases[] {
        { -1, "1", "", "", is([](const auto& screen) {
              auto chat = std::dynamic_pointer_cast<MMChatViewController>(screen);
              return chat && chat->orderNo == "610001" && chat->isBuy;
          }) },
        { 2, "3", "5", "598", is([](const auto& screen) {
              auto detail = std::dynamic_pointer_cast<MMCardOrderDetailViewController>(screen);
              return detail && detail->orderNo.value() == "610001";
          }) },
        { 2, "4", "", "", is([](const auto& screen) {
              auto detail = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(screen);
              return detail && detail->isMobilie && detail->orderNo.value() == "610001";
          }) },
        { 2, "1", "5", "598", is([](const auto& screen) {
              auto detail = std::dynamic_pointer_cast<MMAccountDetailCenterViewController>(screen);
              return detail && detail->viewModel->orderNo.value() == "610001";
          }) },
        { 2, std::nullopt, "1", "598", is([](const auto& screen) {
              auto detail = std::dynamic_pointer_cast<MMVideoOrderDetailViewController>(screen);
              return detail && !detail->isMobilie;
          }) },
        { 2, "1", "1", "12", is([](const auto& screen) {
              auto detail = std::dynamic_pointer_cast<MMOrderDetailViewController>(screen);
              return detail && detail->viewModel->isBuy && detail->viewModel->orderNo.value() == "610001";
          }) },
        { 1, "1", "", "", is([](const auto& screen) {
              auto centre = std::dynamic_pointer_cast<MMMyOrderViewController>(screen);
              return centre && centre->titleButton->titleLabel()->text() == "购买的订单" && centre->isShowing(centre->buy);
          }) },
        { 1, "3", "", "", is([](const auto& screen) {
              auto centre = std::dynamic_pointer_cast<MMMyOrderViewController>(screen);
              return centre && centre->titleButton->titleLabel()->text() == "点卡订单" && centre->isShowing(centre->card);
          }) },
        { 1, "4", "", "", is([](const auto& screen) {
              auto centre = std::dynamic_pointer_cast<MMMyOrderViewController>(screen);
              return centre && centre->titleButton->titleLabel()->text() == "话费订单" && centre->isShowing(centre->mobile);
          }) },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.redirectType) + " type " + testCase.orderType.value_or("none"));
        server.clearRequests();
        answer(JSON::object({ { "redirectType", testCase.redirectType }, { "businessType", testCase.businessType },
            { "gameId", testCase.gameId } }));
        openResult(testCase.orderType);
        ASSERT_TRUE(waitUntil([&] { return topScreen() != page; }));
        pump();
        EXPECT_TRUE(testCase.opened(topScreen()));
        EXPECT_EQ(navigationStack().size(), 2u) << "the result page left the stack";
        EXPECT_TRUE(page->isPush);
    }
}

// Tests that an answer without a known redirect ends the polling and leaves the page as it is.
TEST_F(PayResultTests, UnknownRedirectEndsThePolling)
{
    answer(JSON::object({ { "redirectType", 7 } }));
    openResult("1");
    ASSERT_TRUE(waitUntil([&] { return statusRequests() == 1; }));
    advanceAndSettle(2, 2);
    advanceAndSettle(30, 2);
    EXPECT_EQ(statusRequests(), 2u);
    EXPECT_EQ(topScreen(), page);
}

// Tests that an answer before the polling starts opens its screen at once, and the polling still
// starts 2 seconds after the load: its first answer ends it without opening a second screen.
TEST_F(PayResultTests, AnswerBeforeThePollingOpensOneScreen)
{
    answer(JSON::object({ { "redirectType", 2 } }));
    openResult("1");
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMOrderDetailViewController>(topScreen()) != nullptr; }));
    const auto detail = topScreen();
    EXPECT_EQ(statusRequests(), 1u);
    advanceAndSettle(2, 2);
    advanceAndSettle(30, 2);
    EXPECT_EQ(statusRequests(), 2u);
    EXPECT_EQ(topScreen(), detail);
    EXPECT_EQ(navigationStack().size(), 2u);
    EXPECT_TRUE(page->timer->isCancelled());
}

// Tests a page the user left: back after 5 seconds lands on the nearest anchor screen, and the
// remaining requests still go out on schedule (6, 10 and 14 seconds) without the fifth failure
// offering anything; the page lives until its timer ends. A success after leaving ends the polling
// and opens nothing.
TEST_F(PayResultTests, LeftPageGoesOnPollingAndOpensNothing)
{
    auto cart = std::make_shared<MMCarViewController>();
    openResult("1", { UIViewController::create(), cart, UIViewController::create() });
    advanceAndSettle(2, 2);
    advanceAndSettle(3, 2);
    page->popBack();
    pump();
    EXPECT_EQ(topScreen(), cart);
    advanceAndSettle(1, 3);
    advanceAndSettle(4, 4);
    advanceAndSettle(4, 5);
    EXPECT_FALSE(frontWindow());
    EXPECT_EQ(topScreen(), cart);
    advanceAndSettle(4, 5);
    EXPECT_TRUE(page->timer->isCancelled());
    advanceAndSettle(20, 5);
    EXPECT_EQ(statusRequests(), 5u);
    std::weak_ptr<KSMMPayResultViewController> left = page;
    page.reset();
    pump();
    EXPECT_TRUE(left.expired());

    server.clearRequests();
    cart = std::make_shared<MMCarViewController>();
    openResult("1", { UIViewController::create(), cart, UIViewController::create() });
    advanceAndSettle(2, 2);
    page->popBack();
    pump();
    answer(JSON::object({ { "redirectType", 2 } }));
    advanceAndSettle(4, 3);
    EXPECT_EQ(topScreen(), cart);
    EXPECT_TRUE(page->timer->isCancelled());
    advanceAndSettle(30, 3);
    EXPECT_EQ(statusRequests(), 3u);
}

// Tests the back rule without an anchor (one level back) and a page without an order number (no
// request at all, no offer).
TEST_F(PayResultTests, BackWithoutAnchorAndNoOrderNumber)
{
    openResult("1", {}, std::nullopt);
    advanceAndSettle(30, 0);
    EXPECT_EQ(statusRequests(), 0u);
    EXPECT_EQ(page->requestNumber, 4);
    page->popBack();
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页" }));
}

} // namespace
