#include "platform/web/WebKitBridgeScripts.h"
#include "platform/web/WebKitWebEngine.h"
#include "tests/support/PageClick.h"
#include "tests/web/RecordingBridge.h"
#include "tests/web/WebViewTestCase.h"
#include "tests/support/EventWait.h"

#include <algorithm>
#include <cstdlib>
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

    bool waitForEnd() { return ::waitForEvent([&] { return delegate->ended(); }); }
    bool waitForEvent(const std::string& event)
    {
        return ::waitForEvent([&] { return std::find(delegate->events.begin(), delegate->events.end(), event) != delegate->events.end(); });
    }
    bool saw(const std::string& event) const
    {
        return std::find(delegate->events.begin(), delegate->events.end(), event) != delegate->events.end();
    }
    // The stub server under another host name: a foreign origin to pages of server.url().
    std::string foreignURL(const std::string& path) const { return "http://localhost:" + std::to_string(server.port()) + path; }

    void loadPage(const std::string& path, const std::string& html)
    {
        routePage(path, html);
        delegate->events.clear();
        webView->loadRequest(URLRequest::withURLString(server.url(path)));
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(delegate->events.back(), "finish");
        ASSERT_NE(webView->javaScriptContext(), nullptr);
    }
};

// A loaded library stays for the rest of the process: what a start loads is seen in a fresh one.
using WebKitLoadingDeathTest = WebKitWebViewTests;

// Tests that WebKit is loaded by the first page, not at start: linking it would cost every start
// far more than opening the window does. Checked in a process of its own, so that whatever ran
// before in this one makes no difference.
TEST_F(WebKitLoadingDeathTest, WebKitIsLoadedByTheFirstPageOnly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool mappedAtStart = webKitIsMapped();
            loadPage("/first", "<html><body>first</body></html>");
            std::exit(!mappedAtStart && webKitIsMapped() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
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
    ASSERT_TRUE(::waitForEvent([&] { return !delegate->events.empty(); }));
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
    ASSERT_TRUE(::waitForEvent([&] { return bridge->calls.size() == 2; }));
    EXPECT_EQ(bridge->calls[0].method, "showMessage");
    EXPECT_EQ(bridge->calls[0].arguments, (std::vector<std::string> {"2", "100", "9.5", "x'y", "null", "true"}));
    EXPECT_TRUE(bridge->calls[0].onMainThread);
    EXPECT_TRUE(bridge->calls[1].arguments.empty());

    context->evaluateScript("callBackResult('1234')");
    ASSERT_TRUE(::waitForEvent([&] { return webView->stringByEvaluatingJavaScript("document.title") == "code 1234"; }));
}

// Tests that the view made ahead (as the app has it made once its first frame is drawn: the library
// loaded off the main thread, the view made in idle time) goes to the next page, which works in it
// as in a new one: its own load and a frame's told apart, the bridge reached, a history holding
// only its own page (the web process it starts in was started ahead with an empty document); and
// that another is made ahead for the page after.
TEST_F(WebKitWebViewTests, PageTakesTheViewMadeAhead)
{
    WebKitWebEngine::prepareSpareViewInBackground();
    ASSERT_TRUE(::waitForEvent([] { return WebKitWebEngine::spareWidget() != nullptr; }));
    GtkWidget* const ahead = WebKitWebEngine::spareWidget();
    webView = UIWebView::create({0, 0, 375, 600});
    webView->setDelegate(delegate);
    routePage("/inner", "<title>inner</title>");
    loadPage("/outer", "<html><body><iframe src='/inner'></iframe></body></html>");
    const auto engines = WebKitWebEngine::liveEngines();
    EXPECT_TRUE(std::any_of(engines.begin(), engines.end(), [&](const auto& engine) { return engine->widget() == ahead; }))
        << "the page took the view made ahead";
    EXPECT_EQ(delegate->events.front(), "should Other " + server.url("/outer"));
    EXPECT_TRUE(saw("should frame Other " + server.url("/inner")));
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("String(history.length)"), "1");

    auto bridge = std::make_shared<RecordingBridge>();
    webView->javaScriptContext()->setObject("WebViewJavascriptBridge", bridge);
    webView->javaScriptContext()->evaluateScript("WebViewJavascriptBridge.sendOrderInfo('ahead')");
    ASSERT_TRUE(::waitForEvent([&] { return !bridge->calls.empty(); }));
    EXPECT_EQ(bridge->calls[0].arguments, (std::vector<std::string> {"ahead"}));
    EXPECT_TRUE(::waitForEvent([&] { return WebKitWebEngine::spareWidget() && WebKitWebEngine::spareWidget() != ahead; }))
        << "another made for the next page";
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
    ASSERT_TRUE(::waitForEvent([&] { return !exceptions.empty(); }));
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos);

    auto bridge = std::make_shared<RecordingBridge>();
    first->setObject("WebViewJavascriptBridge", bridge);
    delegate->events.clear();
    loadPage("/two", "<title>two</title>");
    EXPECT_FALSE(first->isAttached());
    // The new page forges a call with a made-up token; nothing reaches the app.
    webView->javaScriptContext()->evaluateScript(std::string("document.dispatchEvent(new CustomEvent('") + WebKitBridgeScripts::callEventName
        + "', { detail: JSON.stringify({ token: 'forged', object: 'WebViewJavascriptBridge', method: 'sendOrderInfo', arguments: [] }) }))");
    RunLoop::runUntil([] { return false; }, 0.5);
    EXPECT_TRUE(bridge->calls.empty());
}

// Tests that addresses WebKit keeps although the strict parser refuses them ("|" in a path, a
// second "#") reach the delegate with their URL, encoded, never as a request without one.
TEST_F(WebKitWebViewTests, OddAddressesReachTheDelegateWithTheirURL)
{
    delegate->answer = [&](UIWebView&, const URLRequest& request) { return request.url() && request.url()->host() == "127.0.0.1"; };
    loadPage("/links", "<html><body><a id='bar' href='" + foreignURL("/evil|page") + "'>a</a>"
                       "<a id='hash' href='" + foreignURL("/x#a#b") + "'>b</a></body></html>");
    webView->javaScriptContext()->evaluateScript("document.getElementById('bar').click()");
    ASSERT_TRUE(waitForEvent("should LinkClicked " + foreignURL("/evil%7Cpage")));
    webView->javaScriptContext()->evaluateScript("document.getElementById('hash').click()");
    ASSERT_TRUE(waitForEvent("should LinkClicked " + foreignURL("/x#a%23b")));
    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server.requestsTo("/evil|page").empty());
    EXPECT_TRUE(server.requestsTo("/evil%7Cpage").empty());
    EXPECT_EQ(webView->request()->urlString(), server.url("/links"));
}

// Tests that the navigations of a frame inside the page are offered as the frame's, its first
// load and its own script's navigation alike, while the page's own script and link navigations
// are the page's.
TEST_F(WebKitWebViewTests, FramesNavigationsAreTheFrames)
{
    routePage("/frame", "<html><body>frame<script>setTimeout(function () { location.href = '/login?from=frame'; }, 50);</script></body></html>");
    delegate->answer = [](UIWebView&, const URLRequest& request) { return request.url()->path() != "/login"; };
    loadPage("/top", "<html><body><iframe src='/frame'></iframe><a id='next' href='/next'>next</a></body></html>");
    ASSERT_TRUE(waitForEvent("should frame Other " + server.url("/login?from=frame")));
    EXPECT_TRUE(saw("should frame Other " + server.url("/frame")));

    routePage("/next", "<title>next</title>");
    delegate->events.clear();
    webView->javaScriptContext()->evaluateScript("document.getElementById('next').click()");
    ASSERT_TRUE(waitForEvent("should LinkClicked " + server.url("/next")));
    ASSERT_TRUE(waitForEvent("finish"));
    routePage("/by-script", "<title>by script</title>");
    delegate->events.clear();
    webView->javaScriptContext()->evaluateScript("location.href = '/by-script?a=1'");
    ASSERT_TRUE(waitForEvent("should Other " + server.url("/by-script?a=1")));
}

// Tests that a navigation carries the user's gesture only when the user's own click started it: the
// page's own timed click on its link, sending of its form and change of its location come without
// it; a click of the mouse on the link comes with it, and the redirect that follows does not.
// (A script the app evaluates counts as the user's in WebKit, so the page's script runs its timers
// itself.)
TEST_F(WebKitWebViewTests, OnlyTheUsersClickIsAGesture)
{
    server.route("/moved", StubReply::redirect(server.url("/landing")));
    routePage("/landing", "<title>landing</title>");
    delegate->answer = [](UIWebView&, const URLRequest& request) {
        const std::string path = request.url()->path();
        return path != "/clicked" && path != "/sent";
    };
    routePage("/page", "<html><body style='margin:0'><a id='link' href='/clicked' style='display:block;height:200px'>link</a>"
                       "<form id='form' action='/sent'><input name='q' value='1'></form><script>"
                       "addEventListener('load', function () {"
                       "  setTimeout(function () { document.getElementById('link').click(); }, 100);"
                       "  setTimeout(function () { document.getElementById('form').submit(); }, 200);"
                       "  setTimeout(function () { location.href = '/sent?by=script'; }, 300);"
                       "});</script></body></html>");
    webView->loadRequest(URLRequest::withURLString(server.url("/page")));
    ASSERT_TRUE(waitForEvent("should Other " + server.url("/sent?by=script")));
    EXPECT_TRUE(saw("should LinkClicked " + server.url("/clicked")));
    EXPECT_TRUE(saw("should FormSubmitted " + server.url("/sent?q=1")));
    EXPECT_TRUE(delegate->userGestures.empty());

    ASSERT_TRUE(clickPage(*webView, { 150, 100 }));
    ASSERT_TRUE(::waitForEvent([&] { return !delegate->userGestures.empty(); }));
    EXPECT_EQ(delegate->userGestures, (std::vector<std::string> { server.url("/clicked") }));

    // The user's click on a link that the server redirects.
    webView->javaScriptContext()->evaluateScript("document.getElementById('link').href = '/moved'");
    ASSERT_TRUE(clickPage(*webView, { 150, 100 }));
    ASSERT_TRUE(waitForEvent("should Other " + server.url("/landing")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->userGestures, (std::vector<std::string> { server.url("/clicked"), server.url("/moved") }));
}

// Tests that a new window is the page's only when the top document asked for it: a frame's
// target=_blank link, clicked by the user, is offered as the frame's and opens nowhere, and the
// frame's window.open opens nothing either (the page stays); the top document's own link and form
// aimed at a new window load in the view as the page's navigations.
TEST_F(WebKitWebViewTests, NewWindowsOfFramesAreTheFrames)
{
    const std::string block = "style='display:block;width:300px;height:50px;margin:0;border:0;padding:0'";
    routePage("/frame", "<html><body style='margin:0'><a target='_blank' href='" + server.url("/from-frame-link") + "' " + block
            + ">link</a><button onclick=\"window.open('" + server.url("/from-frame-open") + "'); location.href = '/frame-done';\" "
            + block + ">open</button></body></html>");
    for (const char* path : { "/from-frame-link", "/from-frame-open", "/frame-done", "/from-top-link", "/from-top-form" })
        routePage(path, std::string("<title>") + path + "</title>");
    loadPage("/top", "<html><body style='margin:0'>"
                     "<iframe src='" + foreignURL("/frame") + "' style='display:block;width:300px;height:100px;border:0'></iframe>"
                     "<a target='_blank' href='/from-top-link' " + block + ">link</a></body></html>");
    ASSERT_TRUE(::waitForEvent([&] { return !server.requestsTo("/frame").empty(); }));
    RunLoop::runUntil([] { return false; }, 0.5);
    const auto context = webView->javaScriptContext();

    delegate->events.clear();
    ASSERT_TRUE(clickPage(*webView, { 150, 25 }));
    ASSERT_TRUE(waitForEvent("should frame LinkClicked " + server.url("/from-frame-link")));
    ASSERT_TRUE(clickPage(*webView, { 150, 75 }));
    ASSERT_TRUE(waitForEvent("should frame Other " + foreignURL("/frame-done")));
    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_FALSE(saw("should Other " + server.url("/from-frame-open")));
    EXPECT_FALSE(saw("should frame Other " + server.url("/from-frame-open")));
    EXPECT_TRUE(server.requestsTo("/from-frame-link").empty());
    EXPECT_TRUE(server.requestsTo("/from-frame-open").empty());
    EXPECT_EQ(webView->request()->urlString(), server.url("/top"));
    EXPECT_EQ(webView->javaScriptContext(), context);

    delegate->events.clear();
    ASSERT_TRUE(clickPage(*webView, { 150, 125 }));
    ASSERT_TRUE(waitForEvent("should LinkClicked " + server.url("/from-top-link")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(webView->request()->urlString(), server.url("/from-top-link"));

    loadPage("/form", "<html><body><form id='form' target='_blank' action='/from-top-form'><input name='q' value='a b'></form></body></html>");
    webView->javaScriptContext()->evaluateScript("document.getElementById('form').requestSubmit()");
    ASSERT_TRUE(waitForEvent("should FormSubmitted " + server.url("/from-top-form?q=a+b")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(webView->request()->urlString(), server.url("/from-top-form?q=a+b"));
}

// Tests that a frame inside the page cannot call the app: it has no way to the message handler,
// even knowing the document's token, and cannot reach the page's relay across origins.
TEST_F(WebKitWebViewTests, FramesCannotCallTheBridge)
{
    loadPage("/order", "<title>order</title>");
    auto bridge = std::make_shared<RecordingBridge>();
    const auto context = webView->javaScriptContext();
    context->setObject("WebViewJavascriptBridge", bridge);
    routePage("/frame", std::string("<html><body><script>"
                                    "var token = location.hash.substring(1), reached = [];"
                                    "var call = JSON.stringify({ token: token, object: 'WebViewJavascriptBridge', method: 'sendOrderInfo', arguments: [] });"
                                    "try { window.webkit.messageHandlers.") + WebKitBridgeScripts::messageHandlerName
            + ".postMessage(JSON.stringify({ call: call })); reached.push('handler'); } catch (e) {}"
              "try { window.webkit.messageHandlers." + WebKitBridgeScripts::messageHandlerName
            + ".postMessage(call); reached.push('bare'); } catch (e) {}"
              "try { parent.document.dispatchEvent(new CustomEvent('" + WebKitBridgeScripts::callEventName
            + "', { detail: call })); reached.push('relay'); } catch (e) {}"
              "try { parent.WebViewJavascriptBridge.sendOrderInfo(); reached.push('object'); } catch (e) {}"
              "location.href = '/done?' + (reached.join('-') || 'none');"
              "</script></body></html>");
    context->evaluateScript("var f = document.createElement('iframe'); f.src = '" + foreignURL("/frame#" + context->token())
        + "'; document.body.appendChild(f);");
    ASSERT_TRUE(waitForEvent("should frame Other " + foreignURL("/done?none")));
    context->evaluateScript("WebViewJavascriptBridge.sendOrderInfo('from the page')");
    ASSERT_TRUE(::waitForEvent([&] { return !bridge->calls.empty(); }));
    ASSERT_EQ(bridge->calls.size(), 1u);
    EXPECT_EQ(bridge->calls[0].arguments, (std::vector<std::string> {"from the page"}));
}

// Tests that the engine's cookies follow the shared storage: a removed cookie is no longer sent
// and a replaced one is sent with its new value.
TEST_F(WebKitWebViewTests, CookieRemovalsAndChangesReachTheEngine)
{
    const HTTPCookie cookie {.name = "tokenapp", .value = "OLD", .domain = "127.0.0.1", .path = "/"};
    HTTPCookieStorage::shared().setCookie(cookie);
    loadPage("/first", "<title>first</title>");
    HTTPCookieStorage::shared().deleteCookie(cookie);
    loadPage("/logged-out", "<title>out</title>");
    auto replaced = cookie;
    replaced.value = "NEW";
    HTTPCookieStorage::shared().setCookie(replaced);
    loadPage("/again", "<title>again</title>");

    const auto cookieSent = [&](const std::string& path) { return server.requestsTo(path).at(0).header("Cookie").value_or(""); };
    EXPECT_NE(cookieSent("/first").find("tokenapp=OLD"), std::string::npos);
    EXPECT_EQ(cookieSent("/logged-out").find("tokenapp"), std::string::npos);
    EXPECT_NE(cookieSent("/again").find("tokenapp=NEW"), std::string::npos);
    EXPECT_EQ(cookieSent("/again").find("OLD"), std::string::npos);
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

    // Two documents handed over before WebKit asks about the first are both the page's own:
    // the second shows.
    delegate->events.clear();
    webView->loadHTMLString("<title>first</title>", std::nullopt);
    webView->loadHTMLString("<title>second</title>", std::nullopt);
    ASSERT_TRUE(::waitForEvent([&] { return webView->stringByEvaluatingJavaScript("document.title") == "second"; }));
    EXPECT_FALSE(saw("should frame Other about:blank"));

    delegate->events.clear();
    server.route("/dropped", StubReply::dropped());
    webView->loadRequest(URLRequest::withURLString(server.url("/dropped")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(delegate->events.back().starts_with("fail")) << delegate->events.back();
}
