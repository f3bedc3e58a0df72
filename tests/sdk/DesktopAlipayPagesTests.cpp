#include "tests/sdk/DesktopStandInTest.h"

#include <functional>

#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/desktop/DesktopAlipayPages.h"
#include "platform/ui/UIApplication.h"
#include "tests/support/EventWait.h"
#include "tests/support/StubApiServer.h"

namespace {

// The pages the Alipay app opens for a start-app link, on a desktop: a stub service plays the
// certification pages.
class DesktopAlipayPagesTest : public DesktopStandInTest {
protected:
    void TearDown() override
    {
        UIApplication::shared().resetForTesting();
        DesktopStandInTest::TearDown();
    }

    // The start-app link of a page, as the app makes it (the page percent-encoded).
    std::string linkTo(const std::string& path) const
    {
        std::string page = server.url(path);
        std::string encoded;
        for (char c : page)
            encoded += c == ':' ? std::string("%3A") : c == '?' ? std::string("%3F") : c == '&' ? std::string("%26")
                     : c == '=' ? std::string("%3D") : std::string(1, c);
        return "alipays://platformapi/startapp?appId=20000067&url=" + encoded;
    }

    // Opens the link through the system, as the app does, waits until `answered` holds and then
    // gives the container a short while to do anything it should not.
    void openAndSettle(const std::string& link, const std::function<bool()>& answered = [] { return true; })
    {
        ASSERT_TRUE(UIApplication::shared().canOpenURL(link));
        ASSERT_TRUE(UIApplication::shared().openURL(link));
        EXPECT_TRUE(waitForEvent(answered));
        RunLoop::runUntil([] { return false; }, 0.5);
    }

    StubApiServer server;
};

} // namespace

// Tests an approved page: the question names the page's site (not its whole address); the
// container follows the page's redirects between web addresses and hands the address that leaves
// the web (the app's return address) to the app, once.
TEST_F(DesktopAlipayPagesTest, ApprovedPageReturnsToTheApp)
{
    prompt->approves = true;
    server.route("/certify", StubReply::redirect("/certify/done?step=2"));
    server.route("/certify/done", StubReply::redirect("com.quorvan.zmrz://?biz=1"));
    openAndSettle(linkTo("/certify?tid=T1&x=1"), [&] { return !urlsOfferedToApp.empty(); });
    ASSERT_EQ(prompt->questions().size(), 1u);
    const std::string site = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(prompt->questions()[0].message, "在支付宝中打开 " + site + " 的页面并完成认证？");
    ASSERT_EQ(server.requestsTo("/certify").size(), 1u);
    EXPECT_EQ(server.requestsTo("/certify")[0].queryValue("tid"), "T1");
    EXPECT_EQ(server.requestsTo("/certify/done").size(), 1u);
    EXPECT_EQ(urlsOfferedToApp, (std::vector<std::string> { "com.quorvan.zmrz://?biz=1" }));
}

// Tests what returns nothing: a refused page is not even loaded; a page that answers without a
// redirect, and one caught in redirects between web addresses, hand nothing to the app.
TEST_F(DesktopAlipayPagesTest, RefusedOrEndlessPagesReturnNothing)
{
    server.route("/certify", StubReply::redirect("com.quorvan.zmrz://"));
    openAndSettle(linkTo("/certify"));
    EXPECT_TRUE(server.requestsTo("/certify").empty());

    prompt->approves = true;
    server.route("/page", StubReply::raw("<html>认证中</html>", "text/html"));
    openAndSettle(linkTo("/page"), [&] { return !server.requestsTo("/page").empty(); });
    server.route("/loop", StubReply::redirect("/loop"));
    openAndSettle(linkTo("/loop"),
        [&] { return server.requestsTo("/loop").size() > static_cast<std::size_t>(DesktopAlipayPages::maximumRedirects); });
    EXPECT_EQ(server.requestsTo("/page").size(), 1u);
    EXPECT_EQ(server.requestsTo("/loop").size(), static_cast<std::size_t>(DesktopAlipayPages::maximumRedirects + 1));
    EXPECT_TRUE(urlsOfferedToApp.empty());
}

// Tests that the container never reads a page's body: a redirect to the app whose body never ends
// still returns to the app at once.
TEST_F(DesktopAlipayPagesTest, PageBodiesAreNotRead)
{
    prompt->approves = true;
    StubReply endless = StubReply::raw(std::string(64 * 1024, 'x'), "text/html", 302).withBodyNeverEnding();
    endless.headers.emplace_back("Location", "com.quorvan.zmrz://?biz=2");
    server.route("/certify", endless);
    ASSERT_TRUE(UIApplication::shared().openURL(linkTo("/certify")));
    EXPECT_TRUE(waitForEvent([&] { return !urlsOfferedToApp.empty(); }));
    EXPECT_EQ(server.requestsTo("/certify").size(), 1u);
    EXPECT_EQ(urlsOfferedToApp, (std::vector<std::string> { "com.quorvan.zmrz://?biz=2" }));
}

// Tests which links name a page: only the start-app link with an http or https "url".
TEST_F(DesktopAlipayPagesTest, OnlyStartAppLinksToWebPagesOpen)
{
    const std::pair<const char*, std::optional<std::string>> cases[] {
        { "alipays://platformapi/startapp?appId=20000067&url=https%3A//zm.example.com/c%3Fa%3D1%26b%3D2",
            "https://zm.example.com/c?a=1&b=2" },
        { "alipays://platformapi/startapp?url=http%3A%2F%2Fzm.example.com", "http://zm.example.com" },
        { "alipays://platformapi/startapp?appId=20000067&url=file%3A%2F%2F%2Fetc%2Fpasswd", std::nullopt },
        { "alipays://platformapi/startapp?appId=20000067&url=javascript%3Aalert(1)", std::nullopt },
        { "alipays://platformapi/startapp?appId=20000067", std::nullopt },
        { "alipays://other/startapp?url=https%3A//zm.example.com", std::nullopt },
        { "alipay://platformapi/startapp?url=https%3A//zm.example.com", std::nullopt },
    };
    for (const auto& [link, page] : cases)
        EXPECT_EQ(DesktopAlipayPages::pageOf(link), page) << link;
}
