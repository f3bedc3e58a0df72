#include <gtest/gtest.h>

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMAccountDetailViewModel.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIPasteboard.h"
#include "tests/app/AccountOrderTestCase.h"

namespace {

using AccountOrderCentreTests = AccountOrderTestCase;

// Tests which page each status shows: the failed, paid and trading pages take the record; a status
// of no page leaves the screen as it was, blank on the first reply and with the earlier page and
// its record after that.
TEST_F(AccountOrderCentreTests, PageByStatus)
{
    record = accountRecord(4);
    openCentre();
    EXPECT_EQ(centre->title(), "订单详情");
    EXPECT_EQ(visiblePage(), "");

    struct Case {
        int status;
        JSON isSsjt;
        std::string page;
        // The status the page on show holds afterwards.
        int shownStatus;
    };
    const Case cases[] {
        { 2, 0, "trading", 2 },
        { 4, 0, "trading", 2 },
        { 5, 0, "failed", 5 },
        { 8, 0, "trading", 8 },
        { 0, 0, "failed", 0 },
        { 1, 0, "paid", 1 },
        { 1, 2, "paid", 1 },
        { 1, "1", "trading", 1 },
        { 3, 1, "failed", 3 },
        { 14, 0, "failed", 3 },
        { -1, 0, "failed", 3 },
        { 10, 0, "trading", 10 },
        { 13, 0, "failed", 13 },
        { 12, 0, "failed", 13 },
    };
    for (const auto& testCase : cases) {
        record = accountRecord(testCase.status, { { "isSsjt", testCase.isSsjt } });
        reload();
        EXPECT_EQ(visiblePage(), testCase.page) << testCase.status;
        const JSON shown = testCase.page == "failed" ? centre->fail()->data.value()
            : testCase.page == "paid"                ? centre->payed()->data.value()
                                                     : centre->orderTrading()->data.value();
        EXPECT_EQ(shown["orderStatus"].intValue(), testCase.shownStatus) << testCase.status;
    }

    // A record without a status reads 0: the failed page.
    record = JSON::object({ { "orderNo", "610030000009" } });
    reload();
    EXPECT_EQ(visiblePage(), "failed");
}

// Tests the refresh: opening sends two requests (the order number's and the timer's first tick),
// with the number in the form only; every 60 seconds another follows under the waiting HUD. A
// failed refresh toasts and keeps the page. Once another screen has covered the centre no refresh
// comes, also after the centre is back on screen.
TEST_F(AccountOrderCentreTests, RefreshesEveryMinuteUntilFirstCovered)
{
    record = accountRecord(1);
    openCentre("A 1&x");
    const auto opening = server.requestsTo(orderInfoPath);
    ASSERT_EQ(opening.size(), 2u);
    for (const auto& request : opening) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.rawQuery, "");
        EXPECT_EQ(request.formValue("orderNo"), "A 1&x");
        EXPECT_EQ(request.formValue("token"), "T0K");
    }
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_EQ(visiblePage(), "paid");

    advance(59);
    settle();
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 2u);
    record = accountRecord(2);
    server.route(orderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(record)).after(0.5));
    advance(1);
    EXPECT_TRUE(waitUntil([&] { return server.requestsTo(orderInfoPath).size() == 3u; }));
    pump();
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(0.6);
    settle();
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_EQ(visiblePage(), "trading");
    server.route(orderInfoPath, [this](const RecordedRequest&) { return infoReply(); });

    infoFailure = "服务繁忙";
    advance(60);
    waitForInfoRequests(4);
    EXPECT_EQ(visibleToastText(), "服务繁忙");
    EXPECT_EQ(visiblePage(), "trading");
    advance(2);
    infoFailure.reset();

    auto cover = UIViewController::create();
    centre->show(cover, nullptr);
    pump();
    advance(180);
    settle();
    record = accountRecord(5);
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    advance(300);
    settle();
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 4u);
    EXPECT_EQ(visiblePage(), "trading");
}

// Tests confirming the purchase from the trading page: the request carries the order number in
// the address and the form, and a success loads the record once more; a refusal says
// "确认失败,请点击重试" whatever the server's message and loads nothing.
TEST_F(AccountOrderCentreTests, ConfirmPurchase)
{
    record = accountRecord(1, { { "isSsjt", 1 }, { "isConfirmBuy", 1 } });
    server.route(confirmBuyPath, StubReply::json(CanonicalReplies::failureEnvelope(1, "订单状态已变化")));
    openCentre();
    auto trading = centre->orderTrading();
    ASSERT_FALSE(hidden(trading->buyBackView));
    tap(trading->buyButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "确认失败,请点击重试");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    settle();
    EXPECT_EQ(server.requestsTo(orderInfoPath).size(), 2u);

    advance(2);
    server.route(confirmBuyPath, StubReply::json(CanonicalReplies::okEnvelope()));
    record = accountRecord(1, { { "isSsjt", 1 }, { "isLxkf", 1 }, { "statusName", "客服正在换绑" } });
    tap(trading->buyButton);
    waitForInfoRequests(3);
    const auto confirm = server.requestsTo(confirmBuyPath);
    ASSERT_EQ(confirm.size(), 2u);
    EXPECT_EQ(confirm[1].rawQuery, "orderNo=610030000009");
    EXPECT_EQ(confirm[1].formValue("orderNo"), "610030000009");
    EXPECT_TRUE(hidden(trading->buyBackView));
    EXPECT_EQ(text(trading->orderStatusLabel), "客服正在换绑");
}

// Tests the title button of every page: it opens the account's goods detail for the record's
// goods number.
TEST_F(AccountOrderCentreTests, TitleButtonOpensTheGoodsDetail)
{
    server.setDefaultReply(StubReply::json(CanonicalReplies::failureEnvelope(1, "无")));
    const struct {
        JSON record;
        std::function<std::weak_ptr<UIButton>()> button;
    } cases[] {
        { accountRecord(1), [this] { return centre->payed()->titleButton; } },
        { accountRecord(3), [this] { return centre->fail()->titleButton; } },
        { accountRecord(2), [this] { return centre->orderTrading()->titleButton; } },
    };
    for (const auto& testCase : cases) {
        record = testCase.record;
        openCentre();
        tap(testCase.button());
        auto detail = std::dynamic_pointer_cast<MMAccountDetailViewController>(topScreen());
        ASSERT_TRUE(detail) << testCase.record.dump();
        EXPECT_EQ(detail->viewModel->commodityNo.value(), "CS60101_-6_0");
    }
}

// Tests the paid page: the facts, the customer-service line and its copy button, and the
// verification block with step 2 lit once the account data has been checked.
TEST_F(AccountOrderCentreTests, PaidPage)
{
    record = accountRecord(1, { { "isZlyz", 1 }, { "imageCutResult", "截图核对通过" }, { "otherMoney", "5" } });
    openCentre();
    auto paid = centre->payed();
    EXPECT_EQ(text(paid->orderNoLabel), "610030000009");
    EXPECT_EQ(text(paid->areaLabel), "Q版三国/魏国/1服");
    EXPECT_EQ(title(paid->titleButton), "Q版三国 游戏账号 战力30万");
    EXPECT_EQ(text(paid->moneyLabel), "888.00元");
    EXPECT_EQ(text(paid->otherLabel), "5.00元");
    EXPECT_EQ(text(paid->QQLabel), "客服小李QQ12345");
    EXPECT_FALSE(hidden(paid->verBackView));
    EXPECT_EQ(text(paid->statusLabel), "截图核对通过");
    EXPECT_EQ(text(paid->verResultLabel), "账号资料无误");
    EXPECT_EQ(paid->l2.lock()->backgroundColor(), kThemeBlueColor());
    EXPECT_EQ(paid->l2.lock()->textColor(), UIColor::white());
    EXPECT_GT(paid->isNoHiddenC.lock()->priority(), paid->isHiddenC.lock()->priority());
    driver->layout();
    EXPECT_GT(paid->orderNoLabel.lock()->convertRectToView(paid->orderNoLabel.lock()->bounds(), nullptr).minY(),
        paid->verResultLabel.lock()->convertRectToView(paid->verResultLabel.lock()->bounds(), nullptr).maxY());

    tap(paid->copyButton);
    EXPECT_EQ(UIPasteboard::general().string(), "12345");
    EXPECT_EQ(visibleToastText(), "已复制");

    // Not checked yet: no block, the verification result in the status line, step 2 grey; an
    // empty second amount keeps what the label showed.
    record = accountRecord(1, { { "isZlyz", 0 }, { "totalPrice", 1288 } });
    reload();
    EXPECT_TRUE(hidden(paid->verBackView));
    EXPECT_EQ(text(paid->statusLabel), "账号资料无误");
    EXPECT_EQ(text(paid->moneyLabel), "1288.00元");
    EXPECT_EQ(text(paid->otherLabel), "5.00元");
    EXPECT_NE(paid->l2.lock()->backgroundColor(), kThemeBlueColor());
    EXPECT_EQ(paid->l2DesLabel.lock()->textColor(), kTextMediumColor());
    EXPECT_GT(paid->isHiddenC.lock()->priority(), paid->isNoHiddenC.lock()->priority());
}

// Tests the failed page: the status in words, the pay-again button only while the server allows
// it, and paying again: the order's payment data (type "1", not the mall) picks the cashier, and
// a payment the cashier reports loads the record again at once.
TEST_F(AccountOrderCentreTests, FailedPagePaysAgain)
{
    record = accountRecord(0, { { "statusName", "待付款" }, { "ifShowRePay", true } });
    openCentre();
    auto failed = centre->fail();
    EXPECT_EQ(visiblePage(), "failed");
    EXPECT_EQ(text(failed->statusLabel), "待付款");
    ASSERT_FALSE(hidden(failed->buyButton));
    ASSERT_TRUE(failed->imageView.lock());
    EXPECT_EQ(failed->imageView.lock()->image(), UIImage::named("detail_0"));
    EXPECT_TRUE(failed->imageView.lock()->image());

    for (const bool pointsOnly : { true, false }) {
        server.route(payInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "orderNo", "610030000009" },
            { "orderPrice", "888.00" }, { "userMoney", "1000.00" }, { "userKZuan", "0" }, { "isOnlyZuan", pointsOnly } }))));
        tap(failed->buyButton);
        ASSERT_TRUE(waitUntil([&] { return topScreen() != centre; }));
        const auto payInfo = server.requestsTo(payInfoPath).back();
        EXPECT_EQ(payInfo.formValue("orderNo"), "610030000009");
        EXPECT_EQ(payInfo.formValue("type"), "1");
        EXPECT_EQ(payInfo.formValue("isMall"), "0");
        if (pointsOnly) {
            auto cashier = std::dynamic_pointer_cast<MMUPayViewController>(topScreen());
            ASSERT_TRUE(cashier);
            EXPECT_EQ(cashier->type, "1");
            cashier->callBack(false);
        } else {
            auto cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen());
            ASSERT_TRUE(cashier);
            EXPECT_EQ(cashier->viewModel->type, "1");
            record = accountRecord(1, { { "isSsjt", 0 } });
            cashier->callBack(true);
        }
        visibleNavigationController()->popViewControllerAnimated(false);
        pump();
    }
    // The paid order shows without waiting for the next refresh.
    ASSERT_TRUE(waitUntil([&] { return visiblePage() == "paid"; }));

    record = accountRecord(5, { { "ifShowRePay", false } });
    reload();
    EXPECT_TRUE(hidden(failed->buyButton));
    EXPECT_EQ(failed->imageView.lock()->image(), UIImage::named("detail_5"));
    EXPECT_TRUE(failed->imageView.lock()->image());
}

} // namespace
