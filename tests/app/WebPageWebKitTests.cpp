#include <gtest/gtest.h>

#include "app/Class/Buy/MMPayViewController.h"
#include "platform/web/WebKitWebEngine.h"
#include "tests/app/WebPageTestCase.h"

namespace {

// The in-app web page in the real web engine. Needs a display (scripts/test runs ctest under
// xvfb-run when there is none); without one these tests are skipped.
class WebPageWebKitTests : public WebPageTestCase {
protected:
    static constexpr double engineTimeout = 20;

    void SetUp() override
    {
        WebPageTestCase::SetUp();
        if (!WebKitWebEngine::install())
            GTEST_SKIP() << "no display for the web engine";
    }
    void TearDown() override
    {
        page.reset();
        UIWebView::setEngineFactory({});
        WebPageTestCase::TearDown();
    }
};

// Tests that a served order page gets the bridge, and that the payment link the user follows is
// intercepted before it loads and hands the order to the cashier.
TEST_F(WebPageWebKitTests, PaymentLinkHandsTheOrderToTheCashier)
{
    routePage(orderPagePath, "<html><head><title>填写订单信息</title></head><body>"
                             "<a id='pay' href='/NewPay.aspx?id=CS8&amp;order='>去支付</a></body></html>");
    server.route("/api/Order/getPayOrderInfo",
        StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "isOnlyZuan", false }, { "orderNo", "cs8" } }))));
    openPage(orderPagePath, engineTimeout);
    EXPECT_EQ(page->title(), "填写订单信息");
    const auto webView = page->webView.lock();
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("typeof WebViewJavascriptBridge.showEditKeyBoard"), "function");

    page->jsContext->evaluateScript("document.getElementById('pay').click()");
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMPayViewController>(topScreen()) != nullptr; }, engineTimeout));
    const auto cashier = std::dynamic_pointer_cast<MMPayViewController>(topScreen());
    EXPECT_EQ(cashier->viewModel->model["orderNo"].stringValue(), "cs8");
    EXPECT_EQ(cashier->viewModel->type, "62");
    const auto request = server.requestsTo("/api/Order/getPayOrderInfo").at(0);
    EXPECT_EQ(request.formValue("orderNo"), "cs8");
    EXPECT_EQ(request.formValue("type"), "62");
    EXPECT_TRUE(server.requestsTo("/NewPay.aspx").empty());
    EXPECT_TRUE(server.requestsTo("/newpay.aspx").empty());
}

} // namespace
