#include <gtest/gtest.h>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "platform/web/WebKitWebEngine.h"
#include "tests/app/WebPageTestCase.h"
#include "tests/support/EventWait.h"
#include "tests/support/PageClick.h"

namespace {

// The in-app web page in the real web engine. Needs a display (scripts/test runs ctest under
// xvfb-run when there is none); without one these tests are skipped.
class WebPageWebKitTests : public WebPageTestCase {
protected:
    // The engine's processes take real time: the tests' bound for events.
    static constexpr double engineTimeout = eventWaitSeconds;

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

// Tests that a foreign page linked from one of our pages through addresses the strict parser
// refuses ("|" in the path, a second "#") is neither loaded nor given the bridge: the page shown
// stays ours, with its own bridge.
TEST_F(WebPageWebKitTests, ForeignPageThroughOddAddressesGetsNoBridge)
{
    const std::string foreign = "http://localhost:" + std::to_string(server.port());
    for (const char* path : { "/evil|page", "/evil%7Cpage", "/evil" })
        routePage(path, "<html><head><title>evil</title></head><body></body></html>");
    routePage(orderPagePath, "<html><head><title>填写订单信息</title></head><body>"
                             "<a id='bar' href='" + foreign + "/evil|page'>a</a>"
                             "<a id='hash' href='" + foreign + "/evil#a#b'>b</a></body></html>");
    openPage(orderPagePath, engineTimeout);
    const auto webView = page->webView.lock();
    const auto context = page->jsContext;
    context->evaluateScript("document.getElementById('bar').click()");
    context->evaluateScript("setTimeout(function () { document.getElementById('hash').click(); }, 200)");
    waitUntil([] { return false; }, 1.5);

    for (const char* path : { "/evil|page", "/evil%7Cpage", "/evil" })
        EXPECT_TRUE(server.requestsTo(path).empty()) << path;
    EXPECT_EQ(webView->request()->url()->host(), "127.0.0.1");
    EXPECT_EQ(page->jsContext, context);
    EXPECT_EQ(page->title(), "填写订单信息");
}

// Tests that a frame inside one of our pages cannot trigger the router's rules: its navigations
// to the login page, to a status message and to the help host do nothing, while the same
// navigation by the page itself opens the login screen.
TEST_F(WebPageWebKitTests, FrameCannotTriggerTheRoutersRules)
{
    const std::string status = "/app/appmsgtip?data=%7B%22msg%22%3A%22frame%22%7D";
    routePage("/frame", "<html><body><script>"
                        "var steps = ['/login?from=frame', '" + status + "', 'http://127.0.0.1:8085/help/faq.html', '/frame-done'];"
                        "steps.forEach(function (step, index) { setTimeout(function () { location.href = step; }, 300 * index); });"
                        "</script></body></html>");
    routePage("/frame-done", "<html><body>done</body></html>");
    routePage(orderPagePath, "<html><head><title>填写订单信息</title></head><body><iframe src='/frame'></iframe></body></html>");
    openPage(orderPagePath, engineTimeout);
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/frame-done").empty(); }, engineTimeout));
    waitUntil([] { return false; }, 0.3);
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(visibleToastText(), std::nullopt);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    EXPECT_FALSE(page->isError);
    EXPECT_TRUE(server.requestsTo("/login").empty());

    page->jsContext->evaluateScript("location.href = '/login?from=page'");
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMLoginViewController>(topScreen()) != nullptr; }, engineTimeout));
}

// Tests that a frame's new windows make the page do nothing: its target=_blank link to the login
// page and its window.open of a status message neither act nor replace the page, which keeps its
// bridge. (window.open opens nothing in any case; the link used to act as the page's own.)
TEST_F(WebPageWebKitTests, FramesNewWindowsCannotTriggerTheRoutersRules)
{
    const std::string status = server.url("/app/appmsgtip?data=%7B%22status%22%3A1%2C%22msg%22%3A%22frame%22%7D");
    routePage("/frame", "<html><body><a id='blank' target='_blank' href='" + server.url("/login?from=frame") + "'>x</a><script>"
                        "addEventListener('message', function (event) {"
                        "  if (event.data === 'link') { document.getElementById('blank').click(); return; }"
                        "  window.open(event.data);"
                        "  location.href = '/frame-done';"
                        "});</script></body></html>");
    routePage("/frame-done", "<html><body>done</body></html>");
    routePage(orderPagePath, "<html><head><title>填写订单信息</title></head><body><iframe src='/frame'></iframe></body></html>");
    openPage(orderPagePath, engineTimeout);
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/frame").empty(); }, engineTimeout));
    waitUntil([] { return false; }, 0.3);
    const auto context = page->jsContext;
    context->evaluateScript("frames[0].postMessage('link', '*')");
    context->evaluateScript("frames[0].postMessage('" + status + "', '*')");
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/frame-done").empty(); }, engineTimeout));
    waitUntil([] { return false; }, 0.3);
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(visibleToastText(), std::nullopt);
    EXPECT_FALSE(page->isError);
    EXPECT_EQ(KSMMApp::shared().token.value(), "");
    EXPECT_TRUE(server.requestsTo("/login").empty());
    EXPECT_EQ(page->jsContext, context);
    EXPECT_EQ(page->webView.lock()->request()->url()->path(), orderPagePath);
}

// Tests that the customer-service page stays on the chat host: the user's click on a link of the
// page to another site opens the system browser instead of loading, and so does a click on its
// link into a new window; a page of the chat host loads.
TEST_F(WebPageWebKitTests, CustomerServicePageStaysOnTheChatHost)
{
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + "/elsewhere";
    routePage("/elsewhere", "<title>elsewhere</title>");
    const std::string block = "style='display:block;height:100px'";
    routePage("/chat", "<html><head><title>在线客服</title></head><body style='margin:0'><a id='away' href='" + elsewhere + "' "
            + block + ">a</a><a id='blank' target='_blank' href='" + elsewhere + "?blank' " + block
            + ">b</a><a id='next' href='/chat/next' " + block + ">n</a></body></html>");
    routePage("/chat/next", "<title>next</title>");
    auto chat = CustomerServiceChatViewController::create(server.url("/chat?siteId=kf_1"));
    showScreen(chat);
    const auto webView = chat->webView.lock();
    const auto title = [&] { return webView->stringByEvaluatingJavaScript("document.title"); };
    ASSERT_TRUE(waitUntil([&] { return title() == "在线客服"; }, engineTimeout));

    ASSERT_TRUE(clickPage(*webView, { 150, 50 }));
    ASSERT_TRUE(waitUntil([&] { return !UIApplication::shared().openedURLs().empty(); }, engineTimeout));
    ASSERT_TRUE(clickPage(*webView, { 150, 150 }));
    ASSERT_TRUE(waitUntil([&] { return UIApplication::shared().openedURLs().size() == 2; }, engineTimeout));
    EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { elsewhere, elsewhere + "?blank" }));
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
    EXPECT_EQ(title(), "在线客服");

    ASSERT_TRUE(clickPage(*webView, { 150, 250 }));
    ASSERT_TRUE(waitUntil([&] { return title() == "next"; }, engineTimeout));
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 2u);
}

// Tests that only the user takes the customer-service page to the system browser: the page's
// script changing its location to another site, a redirect of a chat page to another site, and
// the page's own timed click on a link and sending of a form open nothing and load nothing, while
// the user's click on the same link opens the browser; a frame of another scheme than http or
// https does not load.
TEST_F(WebPageWebKitTests, CustomerServicePageOpensTheBrowserOnlyForTheUser)
{
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + "/elsewhere";
    routePage("/elsewhere", "<title>elsewhere</title>");
    server.route("/chat/away", StubReply::redirect(elsewhere + "?redirected"));
    routePage("/chat", "<html><head><title>在线客服</title></head><body style='margin:0'>"
                       "<a id='away' href='" + elsewhere + "?clicked' style='display:block;height:200px'>a</a>"
                       "<form id='form' action='" + elsewhere + "' method='get'><input name='q' value='1'></form>"
                       // The page's own timers click its link and send its form, as a chat page's
                       // script may.
                       "<script>window.timedDone = false; addEventListener('load', function () {"
                       "  setTimeout(function () { document.getElementById('away').click(); }, 100);"
                       "  setTimeout(function () { document.getElementById('form').submit(); }, 200);"
                       "  setTimeout(function () { window.timedDone = true; }, 300); });</script>"
                       "<iframe src=\"data:text/html,<script>parent.postMessage('frame', '*')</script>\"></iframe>"
                       "<script>window.frameLoaded = false;"
                       "addEventListener('message', function () { window.frameLoaded = true; });</script></body></html>");
    auto chat = CustomerServiceChatViewController::create(server.url("/chat?siteId=kf_1"));
    showScreen(chat);
    const auto webView = chat->webView.lock();
    const auto title = [&] { return webView->stringByEvaluatingJavaScript("document.title"); };
    ASSERT_TRUE(waitUntil([&] { return title() == "在线客服"; }, engineTimeout));

    webView->javaScriptContext()->evaluateScript("location.href = '" + elsewhere + "?script'");
    waitUntil([] { return false; }, 1);
    webView->javaScriptContext()->evaluateScript("location.href = '/chat/away'");
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/chat/away").empty(); }, engineTimeout));
    waitUntil([] { return false; }, 1);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
    EXPECT_EQ(title(), "在线客服");
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("String(window.frameLoaded)"), "false");

    ASSERT_TRUE(waitUntil([&] { return webView->stringByEvaluatingJavaScript("String(window.timedDone)") == "true"; },
        engineTimeout));
    waitUntil([] { return false; }, 1);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
    EXPECT_EQ(title(), "在线客服");

    // The user's own click on the link.
    ASSERT_TRUE(clickPage(*webView, { 150, 100 }));
    ASSERT_TRUE(waitUntil([&] { return !UIApplication::shared().openedURLs().empty(); }, engineTimeout));
    EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { elsewhere + "?clicked" }));
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
}

} // namespace
