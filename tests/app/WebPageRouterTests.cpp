#include <gtest/gtest.h>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "app/Expand/JavaScriptString.h"
#include "app/Expand/MMWebPageRouter.h"
#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/URL.h"
#include "tests/app/WebPageTestCase.h"

namespace {

using Action = MMWebPageRoute::Action;

const MMWebPageRouter router({ "http://web.test", "http://uc.test", "http://chat.test:8080", "http://help.test" });

MMWebPageRoute routeOf(const char* text)
{
    return router.route(URL::fromString(text));
}

struct RouteCase {
    const char* url;
    Action action;
};

// Tests the router's rule table: own hosts under both schemes load, look-alike hosts do not, and
// each native link goes to its screen.
TEST(WebPageRouterTests, RuleTable)
{
    const RouteCase cases[] {
        // The three own hosts, plain and TLS, in any case.
        { "http://web.test/app/newCreateSingleOrder.aspx?id=1&appId=42", Action::load },
        { "https://web.test/app/x.aspx", Action::load },
        { "HTTP://WEB.TEST/app/x.aspx", Action::load },
        { "http://uc.test/app/modifyCommodity.aspx", Action::load },
        { "https://uc.test/", Action::load },
        { "http://chat.test:8080/chat?view=2", Action::load },
        { "https://chat.test:8080/chat", Action::load },
        // Hosts that only look like own hosts, and other schemes.
        { "http://web.test.evil.example/app/x.aspx", Action::refuse },
        { "http://web.testing/app/x.aspx", Action::refuse },
        { "http://evilweb.test/app/x.aspx", Action::refuse },
        { "http://www.web.test/app/x.aspx", Action::refuse },
        { "https://fakeuc.test/", Action::refuse },
        { "http://evilchat.test:8080/chat", Action::refuse },
        { "http://web.test@evil.example/app/x.aspx", Action::refuse },
        { "http://evil.example/?next=http://web.test", Action::refuse },
        { "http://chat.test:9090/chat", Action::refuse },
        { "http://chat.test/chat", Action::refuse },
        { "ftp://web.test/app/x", Action::refuse },
        { "about:blank", Action::refuse },
        // The help host leaves for the system browser; look-alikes do not.
        { "http://help.test/faq.html", Action::openExternally },
        { "https://HELP.test/faq.html", Action::openExternally },
        { "http://helpdesk.evil.example/", Action::refuse },
        { "http://help.test.evil.example/", Action::refuse },
        { "http://evilhelp.test/faq.html", Action::refuse },
        // So does every web address whose path begins with "/protocol", whatever its host (the
        // user agreement on the static-page host among them); the browser gets no other scheme.
        { "https://web.test/Protocol/terms.html", Action::openExternally },
        { "https://static.test/protocol/userProtocol.htm", Action::openExternally },
        { "http://STATIC.test/Protocol/privacy.htm", Action::openExternally },
        { "https://static.test:8443/protocol/userProtocol.htm", Action::openExternally },
        { "http://help.test/protocol/a.htm", Action::openExternally },
        { "http://chat.test:8080/protocol/a.htm", Action::openExternally },
        { "http://evil.example/protocol/terms.html", Action::openExternally },
        { "HTTPS://partner.example:8443/protocolTerms?x=1", Action::openExternally },
        { "https://static.test/images/a.png", Action::refuse },
        { "http://evil.example/terms/protocol", Action::refuse },
        { "ftp://web.test/protocol/terms", Action::refuse },
        { "file:///protocol/terms.html", Action::refuse },
        { "data:/protocol/terms.html", Action::refuse },
        { "javascript:/protocol", Action::refuse },
        { "ksmm:/protocol/terms", Action::refuse },
        // The rules keep their order: a login path wins over a protocol one, and a protocol path
        // over the Alipay page.
        { "http://web.test/login/protocol", Action::login },
        { "http://web.test/protocol/login", Action::openExternally },
        // Native links, on the own hosts, paths in any case.
        { "http://web.test/Apply/ApplyCertify.aspx", Action::applyCertify },
        { "http://web.test/searchGame.aspx?key=1", Action::backFromSearch },
        { "http://uc.test/sellerCommodity.aspx?app=1", Action::showReleaseList },
        { "HTTPS://UC.TEST/SELLERCOMMODITY.ASPX?APP=1", Action::showReleaseList },
        { "http://web.test/sellerCommodity.aspx?app=1", Action::invalidCommodity },
        { "http://uc.test/sellerCommodity.aspx?app=2", Action::invalidCommodity },
        { "http://web.test/commodityInfo.aspx?id=9", Action::backToCommodity },
        { "http://web.test/login", Action::login },
        { "http://web.test/Login.aspx?from=order", Action::login },
        { "http://web.test/app/relogin.aspx", Action::load },
        { "http://web.test/alipay/bind", Action::alipayAccount },
        { "https://web.test/AliPay", Action::alipayAccount },
        { "http://uc.test/alipay", Action::load },
        { "http://web.test/bankcard?id=2", Action::bankCard },
        { "http://evil.example/bankcard", Action::refuse },
        { "http://web.test/fundRecords.aspx?type=1", Action::fundRecords },
        // The same paths on any other host or scheme make the page do nothing; the help host
        // keeps its own rule.
        { "http://evil.example/login", Action::refuse },
        { "data:/login", Action::refuse },
        { "javascript:/login", Action::refuse },
        { "http://evil.example/app/appmsgtip?m=%7B%22status%22%3A1%7D", Action::refuse },
        { "https://evil.example/NewPay.aspx?id=CS1", Action::refuse },
        { "ksmm:/newpay.aspx?id=CS1", Action::refuse },
        { "http://evil.example/fundrecords.aspx", Action::refuse },
        { "data:/fundrecords.aspx", Action::refuse },
        { "http://evil.example/Apply/ApplyCertify.aspx", Action::refuse },
        { "http://evil.example/searchgame.aspx", Action::refuse },
        { "http://evil.example/sellerCommodity.aspx", Action::refuse },
        { "http://evil.example/commodityInfo.aspx", Action::refuse },
        { "http://web.test.evil.example/login", Action::refuse },
        { "http://help.test/login", Action::openExternally },
    };
    for (const auto& testCase : cases) {
        const auto route = routeOf(testCase.url);
        EXPECT_EQ(route.action, testCase.action) << testCase.url;
        EXPECT_EQ(route.allowsLoad(), testCase.action == Action::load) << testCase.url;
    }
    EXPECT_EQ(routeOf("http://help.test/faq.html").url, "http://help.test/faq.html");
}

// Tests that a navigation without a URL is refused, and that a frame inside the page triggers no
// rule: it may load a plain page of an own host, and every other address is refused without any
// action.
TEST(WebPageRouterTests, FramesAndNavigationsWithoutURL)
{
    EXPECT_EQ(router.route(std::nullopt).action, Action::refuse);
    EXPECT_EQ(router.route(std::nullopt, false).action, Action::refuse);
    const RouteCase frameCases[] = {
        { "http://web.test/app/ad.aspx", Action::load },
        { "https://chat.test:8080/frame.html", Action::load },
        { "http://web.test/login.aspx", Action::refuse },
        { "http://web.test/app/appmsgtip?d=%7B%22status%22%3A1%7D", Action::refuse },
        { "http://web.test/newpay.aspx?id=5", Action::refuse },
        { "http://help.test/faq.html", Action::refuse },
        { "http://web.test/protocol/a.html", Action::refuse },
        { "http://web.test/fundrecords.aspx", Action::refuse },
        { "http://ads.example/banner.html", Action::refuse },
    };
    for (const auto& testCase : frameCases)
        EXPECT_EQ(router.route(URL::fromString(testCase.url), false).action, testCase.action) << testCase.url;
    // The same addresses in the page itself act as before.
    EXPECT_EQ(routeOf("http://web.test/login.aspx").action, Action::login);
    EXPECT_EQ(routeOf("http://web.test/newpay.aspx?id=5").action, Action::payOrder);
}

// Tests which documents are the app's own pages (bridge and signed addresses): an own host over
// the scheme its base names, or over https where the base says http; never over http where the
// base says https. A base without a port names its scheme's default port (80 for http, 443 for
// https, and 443 for the https upgrade of an http base); one with a port names that port only.
TEST(WebPageRouterTests, OwnPages)
{
    const MMWebPageRouter secure({ "https://web.test", "http://uc.test", "https://chat.test:8443", "http://help.test" });
    const struct {
        const char* url;
        bool ownHost;
        bool ownPage;
    } cases[] {
        { "https://web.test/app/x.aspx", true, true },
        { "http://web.test/app/x.aspx", true, false },
        { "HTTP://WEB.TEST/app/x.aspx", true, false },
        { "http://uc.test/center", true, true },
        { "https://uc.test/center", true, true },
        { "https://chat.test:8443/chat", true, true },
        { "http://chat.test:8443/chat", true, false },
        { "https://chat.test/chat", false, false },
        { "https://help.test/faq.html", false, false },
        { "https://web.test.evil.example/", false, false },
        { "ftp://uc.test/", false, false },
        // Ports.
        { "https://web.test:443/app/x.aspx", true, true },
        { "https://web.test:8443/app/x.aspx", false, false },
        { "http://web.test:80/app/x.aspx", true, false },
        { "http://web.test:443/app/x.aspx", false, false },
        { "http://uc.test:80/center", true, true },
        { "https://uc.test:443/center", true, true },
        { "http://uc.test:8080/center", false, false },
        { "https://uc.test:80/center", false, false },
        { "http://uc.test:443/center", false, false },
        { "https://chat.test:443/chat", false, false },
    };
    for (const auto& testCase : cases) {
        const auto url = URL::fromString(testCase.url);
        ASSERT_TRUE(url) << testCase.url;
        EXPECT_EQ(secure.isOwnHost(*url), testCase.ownHost) << testCase.url;
        EXPECT_EQ(secure.isOwnPage(*url), testCase.ownPage) << testCase.url;
    }
}

// Tests that the rules that make the page act do so for the app's own pages only: over plain
// http where the host's base says https no rule acts and the own host loads as a plain page; over
// https, or over plain http where the base says http, they act. A base without a port is no base
// of another port. The browser's rule hands out an address only, so it holds for either scheme.
TEST(WebPageRouterTests, ActingRulesActForOwnPagesOnly)
{
    const MMWebPageRouter secure({ "https://web.test", "http://uc.test", "https://chat.test:8443", "http://help.test" });
    const RouteCase cases[] {
        { "http://web.test/newpay.aspx?id=5", Action::load },
        { "https://web.test/newpay.aspx?id=5", Action::payOrder },
        { "http://web.test/app/appmsgtip?m=%7B%22status%22%3A1%7D", Action::load },
        { "https://web.test/app/appmsgtip?m=%7B%22status%22%3A1%7D", Action::statusMessage },
        { "http://web.test/Apply/ApplyCertify.aspx", Action::load },
        { "http://web.test/searchgame.aspx", Action::load },
        { "http://web.test/sellerCommodity.aspx", Action::load },
        { "http://web.test/commodityInfo.aspx?id=1", Action::load },
        { "http://web.test/login", Action::load },
        { "http://web.test/alipay", Action::load },
        { "https://web.test/alipay", Action::alipayAccount },
        { "http://web.test/bankcard", Action::load },
        { "http://web.test/fundrecords.aspx", Action::load },
        { "http://chat.test:8443/login", Action::load },
        { "https://chat.test:8443/login", Action::login },
        { "http://uc.test/login", Action::login },
        { "https://uc.test/login", Action::login },
        { "https://uc.test/sellerCommodity.aspx?app=1", Action::showReleaseList },
        { "http://web.test/protocol/a.htm", Action::openExternally },
        { "https://web.test:8443/login", Action::refuse },
        { "https://web.test:8443/newpay.aspx?id=5", Action::refuse },
        { "https://web.test:443/newpay.aspx?id=5", Action::payOrder },
        { "http://uc.test:8080/login", Action::refuse },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(secure.route(URL::fromString(testCase.url)).action, testCase.action) << testCase.url;
    EXPECT_EQ(secure.route(URL::fromString("http://web.test/newpay.aspx?id=5"), false).action, Action::load);
}

// Tests the customer-service page's navigations: its own chat host loads (either scheme, that port
// only), another web address goes to the system browser when the user's own click followed a link
// or sent a form to it and does nothing when a script (a scripted click or submit included), a
// redirect or the history led there; other schemes do nothing. A frame's navigation to a web
// address stays in its frame; one to another scheme does not load.
TEST(WebPageRouterTests, CustomerServicePage)
{
    using Navigation = CustomerServiceChatViewController::Navigation;
    using Type = UIWebViewNavigationType;
    constexpr bool user = true, page = false;
    const struct {
        const char* url;
        bool mainFrame;
        Type type;
        bool userGesture;
        Navigation navigation;
    } cases[] {
        { "http://chat.test:8080/chat?siteId=kf_1", true, Type::Other, page, Navigation::load },
        { "https://CHAT.test:8080/chat/next", true, Type::LinkClicked, page, Navigation::load },
        { "http://chat.test/chat", true, Type::LinkClicked, user, Navigation::openInBrowser },
        { "http://chat.test.evil.example:8080/", true, Type::LinkClicked, user, Navigation::openInBrowser },
        { "https://web.test/app/x.aspx", true, Type::LinkClicked, user, Navigation::openInBrowser },
        { "https://web.test/search?q=1", true, Type::FormSubmitted, user, Navigation::openInBrowser },
        // The page's own a.click() and form.submit(): a link click and a form without the user.
        { "https://web.test/app/x.aspx", true, Type::LinkClicked, page, Navigation::refuse },
        { "https://web.test/search?q=1", true, Type::FormSubmitted, page, Navigation::refuse },
        // A script the user's click ran changes the location: no link or form of the user's.
        { "https://web.test/app/x.aspx", true, Type::Other, user, Navigation::refuse },
        { "https://web.test/app/x.aspx", true, Type::Other, page, Navigation::refuse },
        { "http://chat.test/chat", true, Type::Other, page, Navigation::refuse },
        { "https://web.test/app/x.aspx", true, Type::Reload, user, Navigation::refuse },
        { "https://web.test/app/x.aspx", true, Type::BackForward, user, Navigation::refuse },
        { "https://web.test/search?q=1", true, Type::FormResubmitted, user, Navigation::refuse },
        { "data:text/html,x", true, Type::LinkClicked, user, Navigation::refuse },
        { "javascript:alert(1)", true, Type::LinkClicked, user, Navigation::refuse },
        { "about:blank", true, Type::Other, page, Navigation::refuse },
        { "http://cdn.example/widget.html", false, Type::Other, page, Navigation::load },
        { "https://cdn.example/widget.html", false, Type::LinkClicked, user, Navigation::load },
        { "about:blank", false, Type::Other, page, Navigation::refuse },
        { "data:text/html,x", false, Type::Other, page, Navigation::refuse },
        { "ksmm://order/1", false, Type::LinkClicked, user, Navigation::refuse },
        { "ftp://cdn.example/a", false, Type::Other, page, Navigation::refuse },
    };
    for (const auto& testCase : cases) {
        URLRequest request(URL::fromString(testCase.url));
        if (!testCase.mainFrame)
            request = request.forSubframe();
        if (testCase.userGesture)
            request = request.byUserGesture();
        EXPECT_EQ(CustomerServiceChatViewController::navigationFor(request, testCase.type, "http://chat.test:8080"),
            testCase.navigation)
            << testCase.url << (testCase.userGesture ? " by the user" : " by the page");
    }
    EXPECT_EQ(CustomerServiceChatViewController::navigationFor(URLRequest(std::nullopt).byUserGesture(), Type::LinkClicked,
                  "http://chat.test:8080"),
        Navigation::refuse);
    // A chat base without a port is the chat host on the default port only.
    EXPECT_EQ(CustomerServiceChatViewController::navigationFor(URLRequest::withURLString("https://chat.test:8443/chat").byUserGesture(),
                  Type::LinkClicked, "https://chat.test"),
        Navigation::openInBrowser);
}

// Tests that text helpers keep embedded NULs, so a path "/newpay.aspx%00.png" is no payment page,
// and that bracketed names are no hosts.
TEST(WebPageRouterTests, OddAddressesMatchNoRule)
{
    EXPECT_EQ(routeOf("http://web.test/newpay.aspx%00.png?id=5").action, Action::load);
    EXPECT_EQ(routeOf("http://web.test/LOGIN%00x").action, Action::login);
    EXPECT_EQ(URL::fromString("http://[web.test]/app/x.aspx"), std::nullopt);
    EXPECT_EQ(URL::fromString("http://web.test:-0/app/x.aspx"), std::nullopt);
}

struct PaymentCase {
    const char* url;
    const char* orderNo;
    const char* orderType;
};

// Tests that a payment link in any mix of cases names its order in lower case, and that a
// points-shop order without a type is of type 62.
TEST(WebPageRouterTests, PaymentLinks)
{
    const PaymentCase cases[] {
        { "http://web.test/NewPay.aspx?id=CS123&order=", "cs123", "62" },
        { "http://web.test/newpay.aspx?id=cs5", "cs5", "62" },
        { "http://web.test/newpay.aspx?id=AB1&order=Mall", "ab1", "mall" },
        { "http://web.test/newpay.aspx?id=AB1", "ab1", "" },
        { "http://web.test/newpay.aspx?orderid=7&id=5&order=2", "5", "2" },
    };
    for (const auto& testCase : cases) {
        const auto route = routeOf(testCase.url);
        EXPECT_EQ(route.action, Action::payOrder) << testCase.url;
        EXPECT_EQ(route.orderNo, testCase.orderNo) << testCase.url;
        EXPECT_EQ(route.orderType, testCase.orderType) << testCase.url;
    }
}

// Tests that a status message is read from the first query value, percent-decoded, and that one
// that is not a JSON object is no message.
TEST(WebPageRouterTests, StatusMessages)
{
    const auto login = routeOf("http://web.test/app/appMsgTip?data=%7B%22status%22%3A1%2C%22msg%22%3A%22a%3Db%22%7D");
    EXPECT_EQ(login.action, Action::statusMessage);
    EXPECT_EQ(login.status["status"].intValue(), 1);
    EXPECT_EQ(login.status["msg"].stringValue(), "a=b");

    const auto message = routeOf("https://uc.test/app/appmsgtip?m=%7B%22msg%22%3A%22%E5%B7%B2%E4%BF%9D%E5%AD%98%22%7D&x=1");
    EXPECT_EQ(message.action, Action::statusMessage);
    EXPECT_EQ(message.status["msg"].stringValue(), "已保存");

    for (const char* unreadable : { "http://web.test/app/appmsgtip", "http://web.test/app/appmsgtip?m=notjson",
             "http://web.test/app/appmsgtip?m=5", "http://web.test/app/appmsgtip?m=%7B" }) {
        const auto route = routeOf(unreadable);
        EXPECT_EQ(route.action, Action::statusMessage) << unreadable;
        EXPECT_FALSE(route.status.exists()) << unreadable;
    }
}

// Tests that values put into page scripts stay string literals whatever they hold.
TEST(WebPageRouterTests, ScriptStringLiterals)
{
    EXPECT_EQ(javaScriptCall("call_app_param", { "2", "100", "9.5" }), "call_app_param('2','100','9.5')");
    EXPECT_EQ(javaScriptCall("callBackResult", { "" }), "callBackResult('')");
    EXPECT_EQ(javaScriptStringLiteral("1');alert(document.cookie);('"), "'1\\');alert(document.cookie);(\\''");
    EXPECT_EQ(javaScriptStringLiteral("a\\'b\"c"), "'a\\\\\\'b\\\"c'");
    EXPECT_EQ(javaScriptStringLiteral("x\ny\rz\t\x01"), "'x\\ny\\rz\\t\\x01'");
    EXPECT_EQ(javaScriptStringLiteral("</script>"), "'\\x3C/script>'");
    EXPECT_EQ(javaScriptStringLiteral("行\u2028分\u2029"), "'行\\u2028分\\u2029'");
    EXPECT_EQ(javaScriptStringLiteral("数量 9.5"), "'数量 9.5'");
}

constexpr const char* payOrderInfoPath = "/api/Order/getPayOrderInfo";

class WebPageScreenTests : public WebPageTestCase {
protected:
    template <class T>
    std::shared_ptr<T> topAs() const
    {
        return std::dynamic_pointer_cast<T>(topScreen());
    }
    // A status message as a page sends it: its JSON percent-encoded into the query.
    std::string statusLink(const std::string& json) const
    {
        return server.url("/app/appmsgtip?data=" + PercentEncoding::encode(json, CharacterSet::alphanumerics()));
    }
};

// Tests that the page's address carries the session's keys after its own query, values
// percent-encoded, and that the page loads it and takes the document's title.
TEST_F(WebPageScreenTests, SignedAddress)
{
    const auto& app = KSMMApp::shared();
    const std::string keys = std::string("appId=42&signature=") + app.requestSignature() + "&token=&deviceId=" + vendorId + "&platform=ios";
    EXPECT_EQ(MMSellH5ViewController::signedAddress(server.url("/app/a.aspx?id=5")), server.url("/app/a.aspx?id=5&" + keys));
    EXPECT_EQ(MMSellH5ViewController::signedAddress(server.url("/app/a.aspx")), server.url("/app/a.aspx?" + keys));
    logIn("a&b=c d");
    EXPECT_NE(MMSellH5ViewController::signedAddress(server.url("/a")).find("&token=a%26b%3Dc%20d&deviceId="), std::string::npos);
    // Another host's address gets no token, device id or signature.
    EXPECT_EQ(MMSellH5ViewController::signedAddress("http://w.test/app/a.aspx?id=5"), "http://w.test/app/a.aspx?id=5&appId=42&platform=ios");
    EXPECT_EQ(MMSellH5ViewController::signedAddress("http://localhost:" + std::to_string(server.port()) + "/a"),
        "http://localhost:" + std::to_string(server.port()) + "/a?appId=42&platform=ios");

    openPage(std::string(orderPagePath) + "?commodityNo=7");
    const auto loads = server.requestsTo(orderPagePath);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].queryValue("commodityNo"), "7");
    EXPECT_EQ(loads[0].queryValue("token"), "a&b=c d");
    EXPECT_EQ(loads[0].queryValue("platform"), "ios");
    EXPECT_EQ(page->title(), "填写订单信息");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    // Where the web host's base is https, its pages over plain http get none of them either.
    auto settings = Settings::shared();
    settings.set("webBaseURL", "https://w.test");
    Settings::setShared(settings);
    EXPECT_EQ(MMSellH5ViewController::signedAddress("http://w.test/a"), "http://w.test/a?appId=42&platform=ios");
    EXPECT_NE(MMSellH5ViewController::signedAddress("https://w.test/a").find("&token=a%26b%3Dc%20d&"), std::string::npos);
    // A base without a port is no base of another port.
    EXPECT_EQ(MMSellH5ViewController::signedAddress("https://w.test:8443/a"), "https://w.test:8443/a?appId=42&platform=ios");
    EXPECT_NE(MMSellH5ViewController::signedAddress("https://w.test:443/a").find("&token=a%26b%3Dc%20d&"), std::string::npos);
}

// Tests that an address that is no URL says so instead of leaving the waiting HUD up.
TEST_F(WebPageScreenTests, InvalidAddress)
{
    showScreen(UIViewController::create());
    page = MMSellH5ViewController::create();
    page->path = "http://w.test/order page";
    visibleNavigationController()->pushViewController(page, false);
    pump();
    EXPECT_EQ(visibleToastText(), "打开失败,地址无效");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
}

// Tests that the payment link hands the order to the cashier the payment information calls for,
// with the order number and type the link names.
TEST_F(WebPageScreenTests, PaymentHandsOverToCashier)
{
    openPage();
    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "isOnlyZuan", false }, { "price", "9.50" } }))));
    follow(server.url("/NewPay.aspx?id=CS99&order="));
    ASSERT_TRUE(waitUntil([&] { return topAs<MMPayViewController>() != nullptr; }));
    const auto cashier = topAs<MMPayViewController>();
    EXPECT_EQ(cashier->viewModel->model["price"].stringValue(), "9.50");
    EXPECT_EQ(cashier->viewModel->type, "62");
    const auto request = server.requestsTo(payOrderInfoPath).at(0);
    EXPECT_EQ(request.formValue("orderNo"), "cs99");
    EXPECT_EQ(request.formValue("type"), "62");
    EXPECT_EQ(request.formValue("isMall"), "0");
    EXPECT_EQ(navigationStack().size(), 3u);
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_TRUE(page->isError);

    visibleNavigationController()->popViewControllerAnimated(false);
    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "isOnlyZuan", "1" } }))));
    follow(server.url("/newpay.aspx?id=AB7&order=5"));
    ASSERT_TRUE(waitUntil([&] { return topAs<MMUPayViewController>() != nullptr; }));
    EXPECT_EQ(topAs<MMUPayViewController>()->type, "5");
    EXPECT_EQ(topAs<MMUPayViewController>()->model["isOnlyZuan"].stringValue(), "1");
    EXPECT_EQ(server.requestsTo(payOrderInfoPath).at(1).formValue("orderNo"), "ab7");
}

// Tests that a payment from a page opened at the retail-mall order address is sent as a mall order.
TEST_F(WebPageScreenTests, RetailMallPaymentIsMall)
{
    routePage("/app/createRetailMallOrder.aspx", "<title>mall</title>");
    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    openPage("/app/createRetailMallOrder.aspx?id=3");
    follow(server.url("/newpay.aspx?id=M1&order=7"));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requestsTo(payOrderInfoPath).at(0).formValue("isMall"), "1");
}

// Tests that a refused payment shows the server's message and leaves the page where it is, and
// that once a payment was handled, a failing load no longer hides a waiting HUD.
TEST_F(WebPageScreenTests, PaymentFailureAndLaterLoadFailure)
{
    openPage();
    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::failureEnvelope(3, "订单不存在")));
    follow(server.url("/newpay.aspx?id=X1&order=1"));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object())).after(5));
    server.route("/app/broken.aspx", StubReply::dropped());
    follow(server.url("/newpay.aspx?id=X2&order=1"));
    EXPECT_EQ(visibleLoadingText(), MMSellH5ViewController::waitingText);
    follow(server.url("/app/broken.aspx"));
    ASSERT_TRUE(waitUntil([&] { return !engine().isLoading(); }));
    EXPECT_EQ(visibleLoadingText(), MMSellH5ViewController::waitingText);
    advance(5);
    ASSERT_TRUE(waitUntil([&] { return topAs<MMPayViewController>() != nullptr; }));
}

// Tests that where the web host's base is https, its addresses over plain http make the page do
// nothing of its own (no cashier, no login, no status message): they load as plain pages, which
// get no bridge.
TEST_F(WebPageScreenTests, PlainHttpToASecureHostDoesNotAct)
{
    const std::string secureHost = "localhost:" + std::to_string(server.port());
    auto settings = Settings::shared();
    settings.set("webBaseURL", "https://" + secureHost);
    Settings::setShared(settings);
    routePage("/newpay.aspx", "<title>pay</title>");
    server.route(payOrderInfoPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    logIn();
    openPage();

    follow("http://" + secureHost + "/app/appmsgtip?data=%7B%22status%22%3A1%7D");
    follow("http://" + secureHost + "/login");
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(KSMMApp::shared().token.value(), "T0K");
    follow("http://" + secureHost + "/newpay.aspx?id=5");
    ASSERT_TRUE(waitUntil([&] { return engine().documentTitle() == "pay"; }));
    ASSERT_TRUE(waitUntil([&] { return !engine().isLoading(); }));
    EXPECT_TRUE(server.requestsTo(payOrderInfoPath).empty());
    EXPECT_EQ(topScreen(), page);
    EXPECT_FALSE(page->isError);
    EXPECT_EQ(page->jsContext, nullptr);
}

// Tests that a status message shows its text for 2.5 s and leaves the page 2 s later, and that
// one that does not read does nothing at all.
TEST_F(WebPageScreenTests, StatusMessageLeavesThePage)
{
    openPage();
    follow(server.url("/app/appmsgtip?data=notjson"));
    advance(3);
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(visibleToastText(), std::nullopt);

    follow(statusLink(R"({"status":0,"msg":"已保存"})"));
    EXPECT_EQ(visibleToastText(), "已保存");
    advance(1.9);
    EXPECT_EQ(topScreen(), page);
    advance(0.2);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "root" }));
}

// Tests that a seller's goods link the page cannot stand for tells the user "商品编号无效" and
// leaves the page 2 seconds later, loading nothing.
TEST_F(WebPageScreenTests, InvalidGoodsNumberLeavesThePage)
{
    openPage();
    const std::string signedPage = engine().request()->urlString();
    follow(server.url("/sellerCommodity.aspx?app=2"));
    EXPECT_EQ(visibleToastText(), "商品编号无效");
    EXPECT_EQ(engine().request()->urlString(), signedPage);
    EXPECT_TRUE(server.requestsTo("/sellerCommodity.aspx").empty());
    advance(2.1);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "root" }));
}

// Tests that a page asking for a login empties the token and shows the login screen; a login
// reloads the page signed with the new token.
TEST_F(WebPageScreenTests, LoginRequestReloadsAfterLogin)
{
    logIn("OLD");
    openPage();
    follow(statusLink(R"({"status":1,"msg":"请登录"})"));
    EXPECT_EQ(KSMMApp::shared().token.value(), "");
    const auto login = topAs<MMLoginViewController>();
    ASSERT_NE(login, nullptr);

    logIn("NEW");
    login->popBack();
    pump();
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(orderPagePath).size() == 2; }));
    EXPECT_EQ(server.requestsTo(orderPagePath)[1].queryValue("token"), "NEW");
    EXPECT_EQ(topScreen(), page);
    advance(3);
    EXPECT_EQ(topScreen(), page);
}

// Tests that a login link in any case asks for a login, and that a refused login shows "请登录"
// and leaves the page 2 s later.
TEST_F(WebPageScreenTests, RefusedLoginLeavesThePage)
{
    openPage();
    follow(server.url("/LOGIN.aspx?back=1"));
    const auto login = topAs<MMLoginViewController>();
    ASSERT_NE(login, nullptr);
    login->popBack();
    pump();
    EXPECT_EQ(visibleToastText(), "请登录");
    EXPECT_EQ(topScreen(), page);
    advance(2.1);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "root" }));
}

// Tests the links that open native screens or the system browser, and that a link to another
// site is neither loaded nor opened.
TEST_F(WebPageScreenTests, NativeAndForeignLinks)
{
    openPage();
    const std::string signedPage = engine().request()->urlString();

    follow("http://evil.example/phish.aspx");
    follow("http://127.0.0.1.evil.example:" + std::to_string(server.port()) + "/app/x.aspx");
    EXPECT_EQ(engine().request()->urlString(), signedPage);
    EXPECT_EQ(topScreen(), page);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());

    // Addresses the strict parser refuses keep their host: a foreign page is not loaded.
    follow("http://evil.example/a|b");
    follow("http://evil.example/x#a#b");
    EXPECT_EQ(engine().request()->urlString(), signedPage);

    // A frame inside the page triggers nothing.
    engine().navigateFrame(server.url("/login"));
    engine().navigateFrame(statusLink(R"({"status":1})"));
    engine().navigateFrame("http://127.0.0.1:8085/help/faq.html");
    pump();
    EXPECT_EQ(topScreen(), page);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    EXPECT_FALSE(page->isError);

    follow("http://127.0.0.1:8085/help/faq.html");
    EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { "http://127.0.0.1:8085/help/faq.html" }));
    // The user agreement on the static-page host opens in the browser too, and so does a protocol
    // page on another site; another scheme is opened nowhere.
    follow("http://127.0.0.1:8084/protocol/userProtocol.htm");
    EXPECT_EQ(UIApplication::shared().openedURLs().back(), "http://127.0.0.1:8084/protocol/userProtocol.htm");
    follow("https://partner.example/protocol/terms.html");
    EXPECT_EQ(UIApplication::shared().openedURLs().back(), "https://partner.example/protocol/terms.html");
    follow("file:///protocol/terms.html");
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 3u);
    EXPECT_EQ(engine().request()->urlString(), signedPage);

    follow(server.url("/alipay/bind"));
    ASSERT_NE(topAs<KSMMUserInfoViewController>(), nullptr);
    EXPECT_FALSE(topAs<KSMMUserInfoViewController>()->isCard.value());
    visibleNavigationController()->popViewControllerAnimated(false);
    follow(server.url("/bankcard"));
    ASSERT_NE(topAs<KSMMUserInfoViewController>(), nullptr);
    EXPECT_TRUE(topAs<KSMMUserInfoViewController>()->isCard.value());
    visibleNavigationController()->popViewControllerAnimated(false);
    follow(server.url("/fundRecords.aspx"));
    EXPECT_NE(topAs<MMMyMoneyViewController>(), nullptr);
    visibleNavigationController()->popViewControllerAnimated(false);
    follow(server.url("/sellerCommodity.aspx?app=1"));
    EXPECT_NE(topAs<MMReleaseViewController>(), nullptr);
    visibleNavigationController()->popViewControllerAnimated(false);
    follow(server.url("/apply/applyCertify.aspx"));
    ASSERT_NE(topAs<MMApplyViewController>(), nullptr);
    EXPECT_TRUE(topAs<MMApplyViewController>()->isPush);
    visibleNavigationController()->popViewControllerAnimated(false);

    int calledBack = 0;
    page->callBack = [&] { ++calledBack; };
    follow(server.url("/commodityInfo.aspx?id=3"));
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "root" }));
}

// Tests that a document of another host never gets the bridge or the script context, even when it
// comes to be shown without the router (the bridge check does not rely on the router alone).
TEST_F(WebPageScreenTests, ForeignDocumentGetsNoBridge)
{
    openPage();
    ASSERT_NE(page->jsContext, nullptr);
    const auto webView = page->webView.lock();
    server.route("/foreign.html", StubReply::raw("<title>foreign</title>", "text/html"));
    webView->setDelegate(nullptr);
    webView->loadRequest(URLRequest::withURLString("http://localhost:" + std::to_string(server.port()) + "/foreign.html"));
    ASSERT_TRUE(waitUntil([&] { return engine().documentTitle() == "foreign"; }, 5));
    page->didFinishPageLoad(*webView);
    EXPECT_EQ(page->jsContext, nullptr);
    EXPECT_TRUE(engine().pageObjects().empty());
}

} // namespace
