#include <gtest/gtest.h>

#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/app/AccountOrderTestCase.h"

namespace {

class AccountDataPageTests : public AccountOrderTestCase {
protected:
    std::shared_ptr<MMAccountOrderGetViewController> openDataPage(const std::string& orderNo)
    {
        auto origin = UIViewController::create();
        showScreen(origin);
        page = std::make_shared<MMAccountOrderGetViewController>();
        page->orderNo.accept(orderNo);
        origin->show(page, nullptr);
        pump();
        EXPECT_TRUE(waitUntil([&] { return !server.requestsTo(accountDataPath).empty(); }));
        settle();
        return page;
    }

    HeadlessWebEngine& engine() { return *HeadlessWebEngine::of(*page->webView.lock()); }

    std::shared_ptr<MMAccountOrderGetViewController> page;
};

// Tests the data page: one request with the order number in the address (percent-encoded) and
// in the form; the reply's HTML shown under a policy that allows no script and no fetch; links in
// it go nowhere.
TEST_F(AccountDataPageTests, ShowsTheAccountDataInert)
{
    server.route(accountDataPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
        { "content", "<p>账号：demo01</p><p>密码：pass123</p><a href='http://evil.example/'>x</a>" },
        { "goToUrl", "http://127.0.0.1:1/change" } }))));
    openDataPage("123 &x");
    EXPECT_EQ(page->title(), "提取账号资料");
    const auto requests = server.requestsTo(accountDataPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rawQuery, "orderNo=123%20%26x");
    EXPECT_EQ(requests[0].formValue("orderNo"), "123 &x");
    ASSERT_TRUE(waitUntil([&] { return engine().documentHTML().find("demo01") != std::string::npos; }));
    const std::string shown = engine().documentHTML();
    EXPECT_EQ(shown.find("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';"), 0u) << shown;
    EXPECT_EQ(page->webView.lock()->request()->urlString(), "about:blank");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    engine().clickLink("http://evil.example/");
    engine().navigateFrame("http://evil.example/frame");
    engine().navigate("about:blank", UIWebViewNavigationType::FormSubmitted);
    settle();
    EXPECT_EQ(page->webView.lock()->request()->urlString(), "about:blank");
    EXPECT_NE(engine().documentHTML().find("demo01"), std::string::npos);

    ASSERT_TRUE(driver->tap(*page->updateButton.lock()));
    EXPECT_EQ(UIApplication::shared().openedURLs(), std::vector<std::string> { "http://127.0.0.1:1/change" });
}

// Tests the button's address: only web addresses reach the system browser; anything else, or
// none, says "打开外部浏览器失败". A failed request toasts its message and shows nothing.
TEST_F(AccountDataPageTests, BrowserOnlyForWebAddresses)
{
    for (const char* address : { "javascript:alert(1)", "file:///etc/passwd", "" }) {
        server.route(accountDataPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "content", "" }, { "goToUrl", address } }))));
        server.clearRequests();
        openDataPage("123");
        ASSERT_TRUE(driver->tap(*page->updateButton.lock()));
        EXPECT_EQ(visibleToastText(), "打开外部浏览器失败") << address;
        EXPECT_TRUE(UIApplication::shared().openedURLs().empty()) << address;
        advance(2);
    }

    server.route(accountDataPath, StubReply::json(CanonicalReplies::failureEnvelope(3007, "订单不存在")));
    server.clearRequests();
    openDataPage("404");
    EXPECT_EQ(visibleToastText(), "订单不存在");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_EQ(page->data.value(), JSON::null());
}

} // namespace
