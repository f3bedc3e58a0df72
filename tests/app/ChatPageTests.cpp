#include <gtest/gtest.h>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Me/Chat/ChatPagePolicy.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Expand/ChatTokenCookie.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScrollView.h"
#include "tests/app/ChatPageTestCase.h"

namespace {

using LinkAction = ChatPagePolicy::LinkAction;

ChatPagePolicy examplePolicy()
{
    return ChatPagePolicy({ "https://api.example", "http://web.example", "https://uc.example", "http://chat.example:8080",
        "http://help.example" });
}

// Tests the page's navigations, host by parsed host: the own hosts load under either scheme, their
// look-alikes (another port, a longer host, a user part) and other sites and schemes are refused;
// only the help host itself goes to the browser; login and fund-record paths open native screens on
// the app's own pages only (on any other host, scheme or port, or over plain http to a host whose
// base is https, they do nothing); a frame may load an own host's page and do nothing else.
TEST(ChatPagePolicyTests, Navigations)
{
    const auto policy = examplePolicy();
    const struct {
        const char* url;
        bool mainFrame;
        LinkAction action;
    } cases[] {
        { "http://chat.example:8080/chat?view=2&orderNO=1", true, LinkAction::load },
        { "https://web.example/order", true, LinkAction::load },
        { "http://UC.example/center", true, LinkAction::load },
        { "http://chat.example:8081/chat", true, LinkAction::refuse },
        { "http://chat.example.evil.com:8080/chat", true, LinkAction::refuse },
        { "http://web.example@evil.com/", true, LinkAction::refuse },
        { "http://evilweb.example/", true, LinkAction::refuse },
        { "http://evil.example/page", true, LinkAction::refuse },
        { "http://help.example/faq.html", true, LinkAction::openInBrowser },
        { "https://HELP.example/faq.html", true, LinkAction::openInBrowser },
        { "http://helpdesk.example/", true, LinkAction::refuse },
        { "http://help.example.evil.com/", true, LinkAction::refuse },
        { "ftp://help.example/", true, LinkAction::refuse },
        { "http://web.example/LOGIN?back=chat", true, LinkAction::login },
        { "http://evil.example/login", true, LinkAction::refuse },
        { "data:/login", true, LinkAction::refuse },
        { "http://chat.example:8081/login", true, LinkAction::refuse },
        { "http://evil.example/fundrecords.aspx", true, LinkAction::refuse },
        { "ksmm:/fundrecords.aspx", true, LinkAction::refuse },
        { "http://help.example/login", true, LinkAction::openInBrowser },
        { "http://web.example/fundrecords.aspx", true, LinkAction::fundRecords },
        { "http://chat.example:8080/FundRecords.aspx?type=1", true, LinkAction::fundRecords },
        { "http://help.example/fundrecords.aspx", true, LinkAction::openInBrowser },
        { "ksmm://order/1", true, LinkAction::refuse },
        { "about:blank", true, LinkAction::refuse },
        // Native screens open for the app's own pages only: plain http to the user-centre host,
        // whose base is https, loads as a plain page; a base without a port names no other port.
        { "http://uc.example/login", true, LinkAction::load },
        { "http://uc.example/fundrecords.aspx", true, LinkAction::load },
        { "https://uc.example/login", true, LinkAction::login },
        { "https://uc.example:443/fundrecords.aspx", true, LinkAction::fundRecords },
        { "https://web.example/login", true, LinkAction::login },
        { "http://web.example:8080/login", true, LinkAction::refuse },
        { "https://uc.example:8443/fundrecords.aspx", true, LinkAction::refuse },
        { "http://help.example:8080/faq.html", true, LinkAction::refuse },
        { "http://uc.example/login", false, LinkAction::load },
        { "http://web.example/frame", false, LinkAction::load },
        { "http://web.example/login", false, LinkAction::refuse },
        { "http://help.example/faq.html", false, LinkAction::refuse },
        { "http://web.example/fundrecords.aspx", false, LinkAction::refuse },
        { "http://evil.example/", false, LinkAction::refuse },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(policy.linkAction(URL::fromString(testCase.url), testCase.mainFrame), testCase.action) << testCase.url;
    EXPECT_EQ(policy.linkAction(std::nullopt), LinkAction::refuse);
}

// Tests which documents may call the bridge: the web, user-centre and chat hosts exactly, over the
// scheme their base names or over https where it names http (a redirect to https keeps the
// bridge), never over http where it names https.
TEST(ChatPagePolicyTests, BridgeHosts)
{
    const auto policy = examplePolicy();
    const struct {
        const char* url;
        bool accepted;
    } cases[] {
        { "http://chat.example:8080/chat?view=2", true },
        { "https://chat.example:8080/chat?view=2", true },
        { "HTTPS://WEB.example/", true },
        { "http://chat.example/chat", false },
        { "https://uc.example/x", true },
        { "http://uc.example/x", false },
        { "http://web.example/", true },
        { "https://api.example/", false },
        { "http://help.example/", false },
        { "http://chat.example.evil.com:8080/chat", false },
        { "http://web.example@evil.com/", false },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(policy.acceptsBridgeFrom(*URL::fromString(testCase.url)), testCase.accepted) << testCase.url;
}

// Tests the escrow address: a web address goes as it is (https kept); one without a scheme gets
// http in front ("http:" before a scheme-relative one), and the session's keys only when it names
// the API host or one of the app's own pages (plain http to a host whose base is https is not one).
TEST(ChatPagePolicyTests, EscrowAddress)
{
    const auto policy = examplePolicy();
    const ChatPagePolicy::Session session { "42", "SIG", "T0K", "DEV" };
    const std::string signedKeys = "&appId=42&signature=SIG&token=T0K&deviceId=DEV";
    const struct {
        const char* address;
        std::optional<std::string> url;
        bool carriesSession;
    } cases[] {
        { "", std::nullopt, false },
        { "bad host/x", std::nullopt, false },
        { "https://escrow.partner.example/notify?o=1", "https://escrow.partner.example/notify?o=1", false },
        { "HTTPS://web.example/es?o=1", "HTTPS://web.example/es?o=1", true },
        { "https://api.example/es?o=1", "https://api.example/es?o=1", true },
        { "http://api.example/es?o=1", "http://api.example/es?o=1", false },
        { "https://web.example/es?o=1", "https://web.example/es?o=1", true },
        { "web.example/es?o=1", "http://web.example/es?o=1" + signedKeys, true },
        { "//web.example/es?o=1", "http://web.example/es?o=1" + signedKeys, true },
        { "//uc.example/es?o=1", "http://uc.example/es?o=1&appId=42", false },
        { "uc.example/es?o=1", "http://uc.example/es?o=1&appId=42", false },
        { "escrow.partner.example/es?o=1", "http://escrow.partner.example/es?o=1&appId=42", false },
        { "web.example.evil.com/es?o=1", "http://web.example.evil.com/es?o=1&appId=42", false },
    };
    for (const auto& testCase : cases) {
        const auto call = policy.escrowCall(testCase.address, session);
        ASSERT_EQ(call.has_value(), testCase.url.has_value()) << testCase.address;
        if (!call)
            continue;
        EXPECT_EQ(call->url, *testCase.url);
        EXPECT_EQ(call->carriesSession, testCase.carriesSession) << testCase.address;
    }
}

using ChatPageTests = ChatPageTestCase;

// Tests the buyer's opening: the page's address (order number percent-encoded, im 0, the client
// and device ids, type 3) with the token cookie, the order pushed into the chat once, the buyer's
// title, no bounce, no data detectors and no back swipe while the page is on top.
TEST_F(ChatPageTests, BuyerOpening)
{
    openChat("A 1&x");
    const auto loads = pageLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rawQuery, "view=2&orderNO=A%201%26x&im=0&appId=42&deviceId=" + KSMMApp::shared().deviceId + "&type=3");
    EXPECT_EQ(loads[0].header("Cookie"), "tokenapp=T0K");
    waitForRequests(sendOrderPath, 1);
    const auto sent = server.requestsTo(sendOrderPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("orderNo"), "A 1&x");
    EXPECT_EQ(sent[0].formValue("isReSend"), "false");
    EXPECT_EQ(sent[0].formValue("token"), "T0K");
    EXPECT_TRUE(server.requestsTo(esUrlPath).empty());
    EXPECT_EQ(chat->title(), "与卖家聊天");
    EXPECT_FALSE(chat->webView->scrollView()->bounces());
    EXPECT_EQ(chat->webView->dataDetectorTypes(), UIDataDetectorTypes::None);
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_FALSE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());

    sendCode("0");
    EXPECT_EQ(topScreen(), origin);
    EXPECT_TRUE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());
}

// Tests that the back key runs the chat's own back, though the back swipe is off on it: the chat
// goes and the swipe is on again.
TEST_F(ChatPageTests, BackKeyRunsTheChatsBack)
{
    openChat("123");
    EXPECT_FALSE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_TRUE(driver->pressEscape());
    EXPECT_EQ(topScreen(), origin);
    EXPECT_TRUE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());
}

// Tests the page's title: a document title replaces the role's title until code 5 puts it back;
// code 6 names the customer-service chat; a page without an order number loads nothing.
TEST_F(ChatPageTests, Titles)
{
    chatHTML = "<html><head><title>订单123的聊天</title></head><body></body></html>";
    server.route(chatPath, StubReply::raw(chatHTML, "text/html; charset=utf-8"));
    openChat("123", false);
    EXPECT_EQ(chat->title(), "订单123的聊天");
    sendCode("5");
    EXPECT_EQ(chat->title(), "与买家聊天");
    sendCode("6");
    EXPECT_EQ(chat->title(), "与客服聊天");

    server.clearRequests();
    openChat(std::nullopt);
    waitUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(chat->title(), std::nullopt);
}

// Tests the seller's opening: the escrow address the server names is called once, with the
// session's keys for an own host and without the token and signature for another; an empty
// address calls nothing.
TEST_F(ChatPageTests, SellerCallsTheEscrowAddress)
{
    server.route("/escrow/opened", StubReply::json(CanonicalReplies::okEnvelope()));
    const std::string own = "127.0.0.1:" + std::to_string(server.port());
    const std::string other = "localhost:" + std::to_string(server.port());
    const struct {
        std::string address;
        std::string token;
        std::optional<std::string> queryToken;
    } cases[] {
        { own + "/escrow/opened?orderNo=123", "T0K", "T0K" },
        { "//" + other + "/escrow/opened?orderNo=123", "", std::nullopt },
        { "http://" + other + "/escrow/opened?orderNo=123", "", std::nullopt },
    };
    for (const auto& testCase : cases) {
        server.clearRequests();
        server.route(esUrlPath, StubReply::json(CanonicalReplies::okEnvelope(testCase.address)));
        openChat("123", false);
        EXPECT_EQ(chat->title(), "与买家聊天");
        waitForRequests("/escrow/opened", 1);
        const auto calls = server.requestsTo("/escrow/opened");
        ASSERT_EQ(calls.size(), 1u) << testCase.address;
        EXPECT_EQ(calls[0].method, "POST");
        EXPECT_EQ(calls[0].formValue("token"), testCase.token) << testCase.address;
        EXPECT_EQ(calls[0].queryValue("token"), testCase.queryToken) << testCase.address;
        EXPECT_EQ(calls[0].queryValue("orderNo"), "123");
        EXPECT_EQ(server.requestsTo(esUrlPath).at(0).formValue("orderNo"), "123");
        EXPECT_TRUE(server.requestsTo(sendOrderPath).empty());
    }

    server.clearRequests();
    server.route(esUrlPath, StubReply::json(CanonicalReplies::okEnvelope("")));
    openChat("123", false);
    waitForRequests(esUrlPath, 1);
    EXPECT_EQ(server.requests().size(), 2u) << "the page and the escrow question only";
}

// Tests the bridge's order codes: delivery reloads the page; a resend sends isReSend "true"; the
// receipt and non-receipt questions send nothing when cancelled; a confirmed receipt reloads the
// page and a reported non-receipt loads it anew in customer-service mode (im=3); the server's
// message is the toast either way.
TEST_F(ChatPageTests, OrderCodes)
{
    openChat();
    auto loadsSoFar = [this] { return pageLoads().size(); };

    sendCode("1");
    waitForRequests(deliveryPath, 1);
    EXPECT_EQ(server.requestsTo(deliveryPath)[0].formValue("orderNo"), "123");
    EXPECT_TRUE(waitUntil([&] { return loadsSoFar() == 2; }));
    EXPECT_EQ(visibleToastText(), "操作成功");
    advance(2);

    server.route(sendOrderPath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "操作成功" } })).after(1));
    sendOrderInfo({ JSValue::number(3) });
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    waitForRequests(sendOrderPath, 2);
    advance(1);
    waitUntil([] { return false; }, 0.1);
    EXPECT_EQ(server.requestsTo(sendOrderPath)[1].formValue("isReSend"), "true");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    then(tapCancel());
    sendCode("4");
    then(tapOutside());
    sendCode("2");
    waitUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.requestsTo(receivedPath).empty());
    EXPECT_TRUE(server.requestsTo(notReceivedPath).empty());

    then([this] {
        EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "确认收货后货款将立即转款给卖家");
        EXPECT_EQ(doneButtonOfFront()->currentTitle(), "确认收货");
        tapDone()();
    });
    sendCode("4");
    waitForRequests(receivedPath, 1);
    const auto receipt = server.requestsTo(receivedPath)[0];
    EXPECT_EQ(receipt.formValue("orderNo"), "123");
    EXPECT_EQ(receipt.formValue("isReSend"), std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return loadsSoFar() == 3; }));
    advance(2);

    then([this] {
        EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "如未收到货订单将转客服处理");
        EXPECT_EQ(doneButtonOfFront()->currentTitle(), "未收到货");
        tapDone()();
    });
    sendCode("2");
    waitForRequests(notReceivedPath, 1);
    EXPECT_TRUE(waitUntil([&] { return loadsSoFar() == 4; }));
    EXPECT_EQ(pageLoads().back().queryValue("im"), "3");
    EXPECT_EQ(chat->im, 3);
    EXPECT_EQ(visibleToastText(), "操作成功");
}

// Tests the codes that do nothing (unknown ones, an empty code, a call without arguments), and a
// refused delivery mark: the server's message, the page left as it was.
TEST_F(ChatPageTests, UnknownCodesAndRefusals)
{
    openChat();
    server.clearRequests();
    for (const char* code : { "7", "33", "", " 1", "1 " })
        EXPECT_TRUE(sendCode(code)) << code;
    EXPECT_TRUE(sendOrderInfo({}));
    waitUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(chat->title(), "与卖家聊天");
    EXPECT_EQ(topScreen(), chat);

    server.route(deliveryPath, StubReply::json(CanonicalReplies::failureEnvelope(3007, "订单状态不允许发货")));
    sendCode("1");
    waitForRequests(deliveryPath, 1);
    EXPECT_EQ(visibleToastText(), "订单状态不允许发货");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_TRUE(pageLoads().empty());
}

// Tests the page's navigations on the screen: a login path opens the native login (leaving it
// without signing in says "请登录" and leaves the chat; signing in loads the page again with the
// new token's cookie); the help host goes to the browser; fund records open the wallet; other
// sites load nothing.
TEST_F(ChatPageTests, NavigationsOfThePage)
{
    openChat();
    server.clearRequests();
    engine().navigate(server.url("/Login?from=chat"), UIWebViewNavigationType::Other);
    pump();
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    KSMMApp::shared().token.setValue("NEW");
    login->popBack();
    pump();
    EXPECT_EQ(topScreen(), chat);
    ASSERT_TRUE(waitUntil([&] { return !pageLoads().empty(); }));
    EXPECT_EQ(pageLoads()[0].header("Cookie"), "tokenapp=NEW");
    EXPECT_TRUE(server.requestsTo("/Login").empty());

    engine().clickLink("http://127.0.0.1:8085/help/faq.html");
    engine().clickLink("http://localhost:" + std::to_string(server.port()) + "/chat");
    engine().clickLink("ksmm://order/1");
    pump();
    waitUntil([] { return false; }, 0.2);
    EXPECT_EQ(UIApplication::shared().openedURLs(), std::vector<std::string> { "http://127.0.0.1:8085/help/faq.html" });
    EXPECT_EQ(pageLoads().size(), 1u);
    EXPECT_EQ(chat->webView->request()->url()->host(), "127.0.0.1");

    engine().clickLink(server.url("/FundRecords.aspx"));
    pump();
    EXPECT_TRUE(std::dynamic_pointer_cast<MMMyMoneyViewController>(topScreen()));
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    engine().clickLink(server.url("/login"));
    pump();
    login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    KSMMApp::shared().token.setValue("");
    login->popBack();
    pump();
    EXPECT_EQ(topScreen(), origin);
    EXPECT_EQ(visibleToastText(), "请登录");
}

// Tests that a frame inside the chat page can neither open native screens nor leave the app.
TEST_F(ChatPageTests, FramesOnlyLoadOwnPages)
{
    openChat();
    engine().navigateFrame(server.url("/login"));
    engine().navigateFrame("http://127.0.0.1:8085/help/faq.html");
    engine().navigateFrame(server.url("/fundrecords.aspx"));
    pump();
    waitUntil([] { return false; }, 0.1);
    EXPECT_EQ(topScreen(), chat);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

} // namespace
