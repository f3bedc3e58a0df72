#include "tests/web/RecordingBridge.h"
#include "tests/web/RedirectServer.h"
#include "tests/web/WebViewTestCase.h"
#include "tests/support/EventWait.h"

using Events = std::vector<std::string>;

class HeadlessWebViewTests : public WebViewTestCase {};

// Tests that a load is offered to the delegate, then starts and finishes later (never inside the
// call), with the page's title and a script context once the page is there.
TEST_F(HeadlessWebViewTests, LoadOffersStartsAndFinishesWithTitleAndContext)
{
    routePage("/page", "<html><head><title> Order &amp; chat </title></head><body>hi</body></html>");
    const auto url = server.url("/page?a=1");
    webView->loadRequest(URLRequest::withURLString(url));
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_EQ(webView->javaScriptContext(), nullptr);

    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events, (Events {"should Other " + url, "start", "finish"}));
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "Order & chat");
    EXPECT_EQ(webView->request()->urlString(), url);
    EXPECT_FALSE(webView->isLoading());
    ASSERT_NE(webView->javaScriptContext(), nullptr);
    EXPECT_TRUE(webView->javaScriptContext()->isAttached());
    EXPECT_EQ(server.requestsTo("/page").size(), 1u);
}

// Tests that a navigation the delegate refuses is not loaded at all, the initial one and a link,
// and that only the link the user follows comes as the user's gesture.
TEST_F(HeadlessWebViewTests, RefusedNavigationsLoadNothing)
{
    routePage("/page", "<title>p</title>");
    routePage("/elsewhere", "<title>e</title>");
    delegate->answer = [](UIWebView&, const URLRequest& request) { return request.url()->path() != "/elsewhere"; };

    webView->loadRequest(URLRequest::withURLString(server.url("/elsewhere")));
    pump();
    EXPECT_EQ(delegate->events, (Events {"should Other " + server.url("/elsewhere")}));

    webView->loadRequest(URLRequest::withURLString(server.url("/page")));
    ASSERT_TRUE(waitForEnd());
    const auto firstContext = webView->javaScriptContext();
    delegate->events.clear();
    engine().clickLink(server.url("/elsewhere"));
    pump();
    EXPECT_EQ(delegate->events, (Events {"should LinkClicked " + server.url("/elsewhere")}));
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
    EXPECT_EQ(webView->javaScriptContext(), firstContext);
    EXPECT_EQ(webView->request()->urlString(), server.url("/page"));
    engine().navigate(server.url("/elsewhere?by=script"), UIWebViewNavigationType::LinkClicked);
    pump();
    EXPECT_EQ(delegate->userGestures, (std::vector<std::string> { server.url("/elsewhere") }));
}

// Tests that a followed link loads a new document whose context replaces the old one, which no
// longer hears the page.
TEST_F(HeadlessWebViewTests, FollowedLinkGivesANewContextAndDetachesTheOld)
{
    routePage("/one", "<title>one</title>");
    routePage("/two", "<title>two</title>");
    webView->loadRequest(URLRequest::withURLString(server.url("/one")));
    ASSERT_TRUE(waitForEnd());
    const auto oldContext = webView->javaScriptContext();
    auto oldBridge = std::make_shared<RecordingBridge>();
    oldContext->setObject("WebViewJavascriptBridge", oldBridge);

    delegate->events.clear();
    engine().clickLink(server.url("/two"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events, (Events {"should LinkClicked " + server.url("/two"), "start", "finish"}));
    EXPECT_FALSE(oldContext->isAttached());
    EXPECT_NE(webView->javaScriptContext(), oldContext);
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "two");
    // The new page has no bridge until the app puts one in.
    EXPECT_FALSE(engine().callExportedMethod("WebViewJavascriptBridge", "sendOrderInfo", {JSValue::string("0")}));
    EXPECT_FALSE(oldContext->invokeExportedMethod("WebViewJavascriptBridge", "sendOrderInfo", {}));
    EXPECT_TRUE(oldBridge->calls.empty());
}

// Tests that the page's calls reach exported methods with positional arguments converted to text
// the way the page's script converts them, on the main queue after the call.
TEST_F(HeadlessWebViewTests, ExportedMethodsReceivePositionalArguments)
{
    routePage("/page", "<title>p</title>");
    webView->loadRequest(URLRequest::withURLString(server.url("/page")));
    ASSERT_TRUE(waitForEnd());
    auto bridge = std::make_shared<RecordingBridge>();
    webView->javaScriptContext()->setObject("WebViewJavascriptBridge", bridge);
    EXPECT_EQ(engine().pageObjects().at("WebViewJavascriptBridge"), (std::vector<std::string> {"sendOrderInfo", "showMessage"}));

    EXPECT_TRUE(engine().callExportedMethod("WebViewJavascriptBridge", "showMessage",
        {JSValue::number(2), JSValue::number(100), JSValue::number(9.5), JSValue::string("x'y"), JSValue::null(),
            JSValue::boolean(true), JSValue::undefined()}));
    EXPECT_TRUE(engine().callExportedMethod("WebViewJavascriptBridge", "sendOrderInfo", {}));
    EXPECT_FALSE(engine().callExportedMethod("WebViewJavascriptBridge", "noSuchMethod", {}));
    EXPECT_FALSE(engine().callExportedMethod("OtherObject", "showMessage", {}));
    EXPECT_TRUE(bridge->calls.empty());

    pump();
    ASSERT_EQ(bridge->calls.size(), 2u);
    EXPECT_EQ(bridge->calls[0].method, "showMessage");
    EXPECT_EQ(bridge->calls[0].arguments,
        (std::vector<std::string> {"2", "100", "9.5", "x'y", "null", "true", "undefined"}));
    EXPECT_TRUE(bridge->calls[0].onMainThread);
    EXPECT_EQ(bridge->calls[1].method, "sendOrderInfo");
    EXPECT_TRUE(bridge->calls[1].arguments.empty());
    EXPECT_TRUE(JSContext::currentArguments().empty());
}

// Tests that scripts the app runs are recorded, and that one the page throws from reaches the
// context's exception handler.
TEST_F(HeadlessWebViewTests, EvaluatedScriptsAndExceptions)
{
    webView->loadHTMLString("<title>t</title>", std::nullopt);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events, (Events {"should Other about:blank", "start", "finish"}));
    engine().setScriptResponder([](const std::string& script) -> std::optional<HeadlessWebEngine::ScriptOutcome> {
        if (script.starts_with("callBackResult"))
            return HeadlessWebEngine::ScriptOutcome {"", "ReferenceError: callBackResult"};
        return std::nullopt;
    });
    const auto context = webView->javaScriptContext();
    std::vector<std::string> exceptions;
    context->setExceptionHandler([&](JSContext&, const JSValue& exception) { exceptions.push_back(exception.toString()); });

    context->evaluateScript("call_app_param('2','100','9.5')");
    context->evaluateScript("callBackResult('1234')");
    pump();
    EXPECT_EQ(engine().evaluatedScripts(), (std::vector<std::string> {"call_app_param('2','100','9.5')", "callBackResult('1234')"}));
    EXPECT_EQ(exceptions, (std::vector<std::string> {"ReferenceError: callBackResult"}));
}

// Tests that a page load that cannot reach its server fails once, and that a load replaced by
// another ends as cancelled before the new one starts.
TEST_F(HeadlessWebViewTests, FailuresAndReplacedLoads)
{
    server.route("/dropped", StubReply::dropped());
    webView->loadRequest(URLRequest::withURLString(server.url("/dropped")));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(delegate->events.size(), 3u);
    EXPECT_EQ(delegate->events[2], "fail -1004");

    server.route("/slow", StubReply::raw("<title>slow</title>", "text/html").after(2));
    routePage("/fast", "<title>fast</title>");
    delegate->events.clear();
    webView->loadRequest(URLRequest::withURLString(server.url("/slow")));
    ASSERT_TRUE(waitForEvent([&] { return server.requestsTo("/slow").size() == 1; }));
    webView->loadRequest(URLRequest::withURLString(server.url("/fast")));
    ASSERT_TRUE(waitForEvent([&] { return delegate->events.size() >= 6; }));
    EXPECT_EQ(delegate->events, (Events {"should Other " + server.url("/slow"), "start", "should Other " + server.url("/fast"),
                                    "fail -999", "start", "finish"}));
    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_EQ(delegate->events.size(), 6u);
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "fast");
}

// Tests that stopLoading before a scheduled navigation begins keeps it from starting, and that
// stopping a running load reports it cancelled once.
TEST_F(HeadlessWebViewTests, StopLoading)
{
    routePage("/page", "<title>p</title>");
    webView->loadRequest(URLRequest::withURLString(server.url("/page")));
    webView->stopLoading();
    pump();
    EXPECT_TRUE(delegate->events.empty());

    server.route("/slow", StubReply::raw("<title>slow</title>", "text/html").after(1));
    webView->loadRequest(URLRequest::withURLString(server.url("/slow")));
    ASSERT_TRUE(waitForEvent([&] { return webView->isLoading(); }));
    webView->stopLoading();
    webView->stopLoading();
    RunLoop::runUntil([] { return false; }, 1.3);
    EXPECT_EQ(delegate->events, (Events {"should Other " + server.url("/slow"), "start", "fail -999"}));
}

// Tests that a redirect is offered to the delegate as a navigation of its own: allowed, the
// target loads and is the request the view reports (the document shown); refused, the load fails
// as interrupted and the target is never fetched.
TEST_F(HeadlessWebViewTests, RedirectsAreOfferedToTheDelegate)
{
    routePage("/target", "<title>target</title>");
    RedirectServer redirects(server.url("/target"));
    webView->loadRequest(URLRequest::withURLString(redirects.url()));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events, (Events {"should Other " + redirects.url(), "start", "should Other " + server.url("/target"), "finish"}));
    EXPECT_EQ(webView->request()->urlString(), server.url("/target"));
    EXPECT_EQ(webView->stringByEvaluatingJavaScript("document.title"), "target");

    delegate->events.clear();
    delegate->answer = [&](UIWebView&, const URLRequest& request) { return request.urlString() == redirects.url(); };
    webView->loadRequest(URLRequest::withURLString(redirects.url()));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(delegate->events, (Events {"should Other " + redirects.url(), "start", "should Other " + server.url("/target"), "fail 102"}));
    EXPECT_EQ(server.requestsTo("/target").size(), 1u);
}

// Tests that cookies of the shared cookie storage go with the page's request to their host only.
TEST_F(HeadlessWebViewTests, CookiesGoWithPageRequests)
{
    HTTPCookieStorage::shared().setCookie({.name = "tokenapp", .value = "T0K", .domain = "127.0.0.1", .path = "/"});
    HTTPCookieStorage::shared().setCookie({.name = "other", .value = "x", .domain = "chat.example", .path = "/"});
    routePage("/chat", "<title>chat</title>");
    webView->loadRequest(URLRequest::withURLString(server.url("/chat?view=2")));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(server.requestsTo("/chat").size(), 1u);
    EXPECT_EQ(server.requestsTo("/chat")[0].header("Cookie"), "tokenapp=T0K");
}

// Tests that a delegate may let go of the web view from inside its calls.
TEST_F(HeadlessWebViewTests, DelegateMayReleaseTheWebViewInItsCalls)
{
    routePage("/page", "<title>p</title>");
    delegate->onFinish = [&](UIWebView&) { webView.reset(); };
    webView->loadRequest(URLRequest::withURLString(server.url("/page")));
    ASSERT_TRUE(waitForEnd());
    pump();
    EXPECT_EQ(webView, nullptr);
    EXPECT_EQ(delegate->events.back(), "finish");
}
