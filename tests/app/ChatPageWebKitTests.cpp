#include <gtest/gtest.h>

#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "platform/foundation/Settings.h"
#include "platform/web/WebKitWebEngine.h"
#include "tests/app/ChatPageTestCase.h"
#include "tests/support/EventWait.h"

namespace {

// The order chat page and the account data page in the real web engine. Needs a display
// (scripts/test runs ctest under xvfb-run when there is none); without one these tests are skipped.
class ChatPageWebKitTests : public ChatPageTestCase {
protected:
    // The engine's processes take real time: the tests' bound for events.
    static constexpr double engineTimeout = eventWaitSeconds;

    void SetUp() override
    {
        ChatPageTestCase::SetUp();
        if (!WebKitWebEngine::install())
            GTEST_SKIP() << "no display for the web engine";
        chatHTML = "<html><head><title>订单聊天</title></head><body>"
                   "<button id='deliver' onclick=\"WebViewJavascriptBridge.sendOrderInfo('1')\">我已发货</button>"
                   "<a id='away' href='http://localhost:" + std::to_string(server.port()) + "/lookalike'>x</a>"
                   "</body></html>";
        server.route(chatPath, StubReply::raw(chatHTML, "text/html; charset=utf-8"));
        server.route("/lookalike", StubReply::raw(chatHTML, "text/html; charset=utf-8"));
    }
    void TearDown() override
    {
        chat.reset();
        UIWebView::setEngineFactory({});
        ChatPageTestCase::TearDown();
    }

    std::string evaluate(const std::string& script) { return chat->webView->stringByEvaluatingJavaScript(script); }
};

// Tests a served chat page calling the bridge: its button marks the delivery, and the page (which
// had the token cookie) is loaded again; a link of the page to the same page on a look-alike host
// is not followed.
TEST_F(ChatPageWebKitTests, ServedPageCallsTheBridge)
{
    openChat("123", false);
    ASSERT_TRUE(waitUntil([&] { return chat->jsContext != nullptr; }, engineTimeout));
    EXPECT_EQ(chat->title(), "订单聊天");
    EXPECT_EQ(pageLoads().at(0).header("Cookie"), "tokenapp=T0K");
    EXPECT_EQ(evaluate("typeof WebViewJavascriptBridge.sendOrderInfo"), "function");

    chat->jsContext->evaluateScript("document.getElementById('deliver').click()");
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo(deliveryPath).empty(); }, engineTimeout));
    EXPECT_EQ(server.requestsTo(deliveryPath)[0].formValue("orderNo"), "123");
    ASSERT_TRUE(waitUntil([&] { return pageLoads().size() == 2; }, engineTimeout));

    const auto context = chat->jsContext;
    chat->jsContext->evaluateScript("document.getElementById('away').click()");
    waitUntil([] { return false; }, 1.0);
    EXPECT_TRUE(server.requestsTo("/lookalike").empty());
    EXPECT_EQ(chat->webView->request()->url()->host(), "127.0.0.1");
}

// Tests the same page served from a look-alike of the chat host (its host and port over plain
// http, where the chat host is configured for https): it may show, but it gets no bridge, so its
// button reaches nothing.
TEST_F(ChatPageWebKitTests, LookAlikeHostGetsNoBridge)
{
    Settings settings = Settings::shared();
    const std::string port = std::to_string(server.port());
    settings.set(Settings::Key::chatBaseURL, "https://127.0.0.1:" + port);
    settings.set(Settings::Key::webBaseURL, "http://localhost:" + port);
    settings.set(Settings::Key::userCenterBaseURL, "http://localhost:" + port);
    Settings::setShared(settings);
    EndpointTable::resetForTesting();

    origin = UIViewController::create();
    showScreen(origin);
    chat = std::make_shared<MMChatViewController>();
    chat->orderNo = "123";
    chat->isBuy = false;
    origin->show(chat, nullptr);
    pump();
    chat->webView->loadRequest(URLRequest::withURLString(server.url("/chat?view=2&orderNO=123")));
    ASSERT_TRUE(waitUntil([&] { return chat->title() == "订单聊天"; }, engineTimeout));
    EXPECT_EQ(chat->jsContext, nullptr);
    EXPECT_EQ(evaluate("typeof WebViewJavascriptBridge"), "undefined");
    evaluate("document.getElementById('deliver').click()");
    waitUntil([] { return false; }, 1.0);
    EXPECT_TRUE(server.requestsTo(deliveryPath).empty());
}

// Tests that the account data shows as an inert document: its text shows, its script never runs
// and its picture is never fetched.
TEST_F(ChatPageWebKitTests, AccountDataRunsNoScriptAndFetchesNothing)
{
    server.route("/api/Order/getMessageInfo", StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
        { "content", "<p id='data'>账号：demo01</p><script>document.title = 'ran';</script>"
                     "<img src='" + server.url("/leak.png") + "'><img src=x onerror=\"document.title='handler'\">" } }))));
    showScreen(UIViewController::create());
    auto page = std::make_shared<MMAccountOrderGetViewController>();
    page->orderNo.accept("123");
    visibleNavigationController()->pushViewController(page, false);
    pump();
    const auto webView = page->webView.lock();
    ASSERT_TRUE(waitUntil([&] { return webView->stringByEvaluatingJavaScript("document.getElementById('data') ? 1 : 0") == "1"; },
        engineTimeout));
    waitUntil([] { return false; }, 1.0);
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.getElementById('data').textContent"), "账号：demo01");
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "");
    EXPECT_TRUE(server.requestsTo("/leak.png").empty());
}

} // namespace
