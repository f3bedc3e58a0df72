#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Accound/Protocol/MMProtocalViewController.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UILabel.h"
#include "tests/support/AppHarness.h"

namespace {

using Route = MMProtocalViewController::LinkRoute;
constexpr const char* agreementPath = "/protocol/userProtocol.htm";

class AgreementPageTests : public AppHarness {
protected:
    bool usesManualClock() const override { return false; }

    void SetUp() override
    {
        AppHarness::SetUp();
        Settings settings = Settings::shared();
        settings.set(Settings::Key::staticBaseURL, "http://static.test");
        settings.set(Settings::Key::webBaseURL, "http://web.test");
        settings.set(Settings::Key::helpBaseURL, "https://help.test");
        Settings::setShared(settings);
    }

    // Whether the screen's view shows the waiting HUD.
    bool waiting(const MMProtocalViewController& page) { return !hudsOn(*page.viewIfLoaded()).empty(); }

    // The agreement page of the stub server, pushed over a root screen (its load under way).
    std::shared_ptr<MMProtocalViewController> openAgreement()
    {
        Settings settings = Settings::shared();
        settings.set(Settings::Key::staticBaseURL, server.baseURL());
        Settings::setShared(settings);
        server.route(agreementPath, StubReply::raw("<html><title>协议</title><body>协议正文</body></html>", "text/html"));
        auto root = UIViewController::create();
        root->setTitle(std::string("注册"));
        showScreen(root);
        auto page = MMProtocalViewController::agreementPage();
        visibleNavigationController()->pushViewController(page, false);
        return page;
    }
};

// Tests where the page's navigations go: an address of the top document beginning with
// "http://help" or "https://help", in any case, to the system browser (a prefix of the text, so
// every host whose name begins with "help"); everything else loads in the page, whatever its host,
// a navigation without an address too; a frame's navigation never opens the browser.
TEST_F(AgreementPageTests, LinksGoWhereTheirHostSays)
{
    const std::vector<std::pair<std::string, Route>> cases {
        { "https://help.test/faq.html", Route::openInBrowser },
        { "HTTPS://HELP.TEST/Faq.html", Route::openInBrowser },
        { "http://help.test/faq.html", Route::openInBrowser },
        { "https://helpdesk.elsewhere.test/", Route::openInBrowser },
        { "ftp://help.test/", Route::load },
        { "https://www.help.test/", Route::load },
        { "http://static.test/protocol/userProtocol.htm", Route::load },
        { "http://static.test/protocol/privacy.htm", Route::load },
        { "http://web.test/app/notice.aspx", Route::load },
        { "https://elsewhere.test/", Route::load },
    };
    for (const auto& [address, route] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(MMProtocalViewController::shouldStartLoad(URL::fromString(address), true), route);
        EXPECT_EQ(MMProtocalViewController::shouldStartLoad(URL::fromString(address), false), Route::load);
    }
    EXPECT_EQ(MMProtocalViewController::shouldStartLoad(std::nullopt, true), Route::load);
}

// Tests the screen: its title, the agreement loaded with the waiting HUD that the load's end hides,
// a help link opened in the browser instead of the page (a frame's help address opens nothing), and
// a new load each time the screen comes back into view.
TEST_F(AgreementPageTests, LoadsOnEveryAppearanceAndSendsHelpLinksOut)
{
    auto page = openAgreement();
    EXPECT_EQ(page->title(), "KS630用户服务协议");
    EXPECT_EQ(page->path, server.baseURL() + agreementPath);
    EXPECT_TRUE(waiting(*page));
    EXPECT_EQ(hudsOn(*page->view()).at(0)->label()->text(), "请稍等...");
    ASSERT_TRUE(waitUntil([&] { return !waiting(*page); }));
    EXPECT_EQ(server.requestsTo(agreementPath).size(), 1u);

    HeadlessWebEngine::of(*page->webView)->clickLink("https://help.test/faq.html");
    ASSERT_TRUE(waitUntil([] { return !UIApplication::shared().openedURLs().empty(); }));
    EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { "https://help.test/faq.html" }));
    EXPECT_EQ(page->webView->request()->url()->path(), agreementPath);
    HeadlessWebEngine::of(*page->webView)->navigateFrame("https://help.test/frame.html");
    pump();
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u);

    auto other = UIViewController::create();
    visibleNavigationController()->pushViewController(other, false);
    pump();
    visibleNavigationController()->popViewControllerAnimated(false);
    EXPECT_TRUE(waiting(*page));
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(agreementPath).size() == 2 && !waiting(*page); }));
}

// Tests that an address that is no URL shows no HUD and loads nothing.
TEST_F(AgreementPageTests, NoAddressNoPage)
{
    auto root = UIViewController::create();
    showScreen(root);
    auto page = std::make_shared<MMProtocalViewController>();
    visibleNavigationController()->pushViewController(page, false);
    pump();
    EXPECT_FALSE(waiting(*page));
    EXPECT_FALSE(page->webView->request());
}

} // namespace
