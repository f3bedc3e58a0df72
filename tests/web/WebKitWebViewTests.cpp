#include "platform/web/WebKitWebEngine.h"
#include "tests/web/RecordingBridge.h"
#include "tests/web/WebViewTestCase.h"

#include <fstream>
#include <string>

namespace {

bool webKitIsMapped()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libwebkit2gtk") != std::string::npos)
            return true;
    return false;
}

} // namespace

// The real engine against pages of the stub server. Needs a display (scripts/test runs ctest under
// xvfb-run when there is none); without one these tests are skipped.
class WebKitWebViewTests : public WebViewTestCase {
protected:
    void SetUp() override
    {
        if (!WebKitWebEngine::install())
            GTEST_SKIP() << "no display for the web engine";
        webView = UIWebView::create({0, 0, 375, 600});
        WebViewTestCase::SetUp();
    }
    void TearDown() override
    {
        WebViewTestCase::TearDown();
        UIWebView::setEngineFactory({});
    }

    bool waitForEnd() { return RunLoop::runUntil([&] { return delegate->ended(); }, 20); }

    void loadPage(const std::string& path, const std::string& html)
    {
        routePage(path, html);
        webView->loadRequest(URLRequest::withURLString(server.url(path)));
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(delegate->events.back(), "finish");
        ASSERT_NE(webView->javaScriptContext(), nullptr);
    }
};

// Tests that WebKit is loaded by the first page, not at start: linking it would cost every start
// far more than opening the window does.
TEST_F(WebKitWebViewTests, WebKitIsLoadedByTheFirstPageOnly)
{
    EXPECT_FALSE(webKitIsMapped());
    loadPage("/first", "<html><body>first</body></html>");
    EXPECT_TRUE(webKitIsMapped());
}

// Tests that the real engine offers the initial load and a clicked link to the delegate, and that a
// refused link is never fetched.
TEST_F(WebKitWebViewTests, LinkIsInterceptedByTheDelegate)
{
    delegate->answer = [](UIWebView&, const URLRequest& request) { return request.url() && request.url()->path() != "/login"; };
    loadPage("/page", "<html><head><title>Chat page</title></head><body><a id='l' href='/login?from=chat'>log in</a></body></html>");
    EXPECT_EQ(delegate->events.front(), "should Other " + server.url("/page"));
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "Chat page");
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("1 + 1"), "2");

    delegate->events.clear();
    webView->javaScriptContext()->evaluateScript("document.getElementById('l').click()");
    ASSERT_TRUE(RunLoop::runUntil([&] { return !delegate->events.empty(); }, 10));
    EXPECT_EQ(delegate->events.front(), "should LinkClicked " + server.url("/login?from=chat"));
    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server.requestsTo("/login").empty());
    EXPECT_EQ(webView->request()->urlString(), server.url("/page"));
}

// Tests that the page calls an exported object with positional arguments, read as their text on
// the main thread, and that its own replies into the page run.
TEST_F(WebKitWebViewTests, BridgeCallWithArguments)
{
    loadPage("/order", "<html><head><title>order</title><script>"
                       "function callBackResult(code) { document.title = 'code ' + code; }"
                       "</script></head><body></body></html>");
    auto bridge = std::make_shared<RecordingBridge>();
    const auto context = webView->javaScriptContext();
    context->setObject("WebViewJavascriptBridge", bridge);
    context->evaluateScript("WebViewJavascriptBridge.showMessage(2, 100, 9.5, \"x'y\", null, true)");
    context->evaluateScript("WebViewJavascriptBridge.sendOrderInfo()");
    ASSERT_TRUE(RunLoop::runUntil([&] { return bridge->calls.size() == 2; }, 10));
    EXPECT_EQ(bridge->calls[0].method, "showMessage");
    EXPECT_EQ(bridge->calls[0].arguments, (std::vector<std::string> {"2", "100", "9.5", "x'y", "null", "true"}));
    EXPECT_TRUE(bridge->calls[0].onMainThread);
    EXPECT_TRUE(bridge->calls[1].arguments.empty());

    context->evaluateScript("callBackResult('1234')");
    ASSERT_TRUE(RunLoop::runUntil([&] { return webView->stringByEvaluatingJavaScript("document.title") == "code 1234"; }, 10));
}

// Tests that a script the page throws from reaches the context's exception handler, and that a
// page cannot reach the bridge of an earlier document.
TEST_F(WebKitWebViewTests, ExceptionsAndStaleDocuments)
{
    loadPage("/one", "<title>one</title>");
    const auto first = webView->javaScriptContext();
    std::vector<std::string> exceptions;
    first->setExceptionHandler([&](JSContext&, const JSValue& exception) { exceptions.push_back(exception.toString()); });
    first->evaluateScript("throw new Error('boom')");
    ASSERT_TRUE(RunLoop::runUntil([&] { return !exceptions.empty(); }, 10));
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos);

    auto bridge = std::make_shared<RecordingBridge>();
    first->setObject("WebViewJavascriptBridge", bridge);
    delegate->events.clear();
    loadPage("/two", "<title>two</title>");
    EXPECT_FALSE(first->isAttached());
    // The new page forges a call with a made-up token; nothing reaches the app.
    webView->javaScriptContext()->evaluateScript(
        "window.__ksmmBridgePost('forged', 'WebViewJavascriptBridge', 'sendOrderInfo', ['1'])");
    RunLoop::runUntil([] { return false; }, 0.5);
    EXPECT_TRUE(bridge->calls.empty());
}

// Tests that a cookie put in the shared cookie storage is sent by the engine to the page's server.
TEST_F(WebKitWebViewTests, CookieFromTheStorageReachesThePageServer)
{
    HTTPCookieStorage::shared().setCookie({.name = "tokenapp", .value = "T0K", .domain = "127.0.0.1", .path = "/"});
    loadPage("/chat", "<title>chat</title>");
    const auto requests = server.requestsTo("/chat");
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests[0].header("Cookie").value_or("").find("tokenapp=T0K"), std::string::npos);
}

// Tests that an HTML text loads with its title and that a failed load is reported as a failure.
TEST_F(WebKitWebViewTests, HTMLStringsAndFailures)
{
    webView->loadHTMLString("<title>account data</title><p>user: a</p>", std::nullopt);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events.back(), "finish");
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "account data");

    delegate->events.clear();
    server.route("/dropped", StubReply::dropped());
    webView->loadRequest(URLRequest::withURLString(server.url("/dropped")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(delegate->events.back().starts_with("fail")) << delegate->events.back();
}
