#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Buy/Pay/OrderCashier.h"
#include "tests/app/CashierTestCase.h"

namespace {

constexpr const char* payInfoPath = "/api/Order/getPayOrderInfo";

class OrderCashierTests : public CashierTestCase {};

// Tests the shared way into a cashier: the payment data is asked for with the order's number, kind
// and isMall 0, under the waiting HUD; its "isOnlyZuan" picks the cashier, which gets the data, the
// kind and the opener's callBack; a refusal is toasted and opens nothing.
TEST_F(OrderCashierTests, PaymentDataPicksTheCashier)
{
    auto opener = UIViewController::create();
    opener->setTitle("订单详情");
    showScreen(opener);
    std::vector<bool> heard;

    server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(order({ { "isOnlyZuan", "1" } }))).after(1));
    openCashierForOrder(opener, "C77", "3", 0, [&heard](bool paid) { heard.push_back(paid); });
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMUPayViewController>(topScreen()) != nullptr; }));
    const auto request = server.requestsTo(payInfoPath).at(0);
    EXPECT_EQ(request.formValue("orderNo"), "C77");
    EXPECT_EQ(request.formValue("type"), "3");
    EXPECT_EQ(request.formValue("isMall"), "0");
    auto points = std::dynamic_pointer_cast<MMUPayViewController>(topScreen());
    EXPECT_EQ(points->type, "3");
    EXPECT_EQ(points->model["orderNo"].stringValue(), "610001");
    points->popBack();
    pump();
    EXPECT_EQ(heard, (std::vector<bool> { false }));

    server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(order())));
    openCashierForOrder(opener, "C78", "1");
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMPayViewController>(topScreen()) != nullptr; }));
    EXPECT_EQ(std::dynamic_pointer_cast<MMPayViewController>(topScreen())->viewModel->type, "1");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    server.route(payInfoPath, StubReply::json(CanonicalReplies::failureEnvelope(3, "订单不存在")));
    openCashierForOrder(opener, "C79", "1");
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_EQ(topScreen(), opener);
}

} // namespace
