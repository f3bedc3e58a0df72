#include <gtest/gtest.h>

#include "app/Class/Me/Apply/Apply/MMAppleCertViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/UIWebView.h"
#include "tests/app/ApplyTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class GuaranteeTests : public ApplyTestCase {
protected:
    static constexpr const char* agreement = "<h3>卖家诚信保障协议</h3><p>第一条</p>";

    std::shared_ptr<MMAppleCertViewController> openGuarantee(const JSON& status)
    {
        routeData(certifyStatusPath, status);
        screen = push(std::make_shared<MMAppleCertViewController>());
        return screen;
    }

    std::string submitTitle() const
    {
        return screen->submitButton.lock()->titleForState(UIControlState::Normal).value_or("");
    }
    bool shown(const std::weak_ptr<UIView>& view) const
    {
        auto part = view.lock();
        return part && !part->isHidden();
    }
    HeadlessWebEngine& engine() const { return *HeadlessWebEngine::of(*screen->webView.lock()); }

    std::shared_ptr<MMAppleCertViewController> screen;
};

// Tests a certified user: the confirmation group shows, the agreement group stays hidden and no
// countdown runs.
TEST_F(GuaranteeTests, CertifiedUserSeesTheConfirmation)
{
    openGuarantee(JSON::object({ { "certified", true }, { "agreeMent", agreement } }));
    EXPECT_EQ(screen->title(), "卖家诚信保障");
    EXPECT_TRUE(shown(screen->pushButton));
    EXPECT_TRUE(shown(screen->imageView));
    EXPECT_TRUE(shown(screen->titleLabel));
    EXPECT_FALSE(shown(screen->webView));
    EXPECT_FALSE(shown(screen->submitButton));
    advance(6);
    EXPECT_EQ(submitTitle(), MMAppleCertViewController::agreeTitle);
    EXPECT_EQ(engine().documentHTML(), "");
}

// Tests the agreement: shown for a status without "certified", behind a policy that lets no script
// or outside load in, and the submit button grey and disabled, counting 5 to 1 a second apart,
// then enabled and blue for good; a tap meanwhile sends nothing.
TEST_F(GuaranteeTests, AgreementCountsDownFiveSeconds)
{
    openGuarantee(JSON::object({ { "agreeMent", agreement } }));
    EXPECT_TRUE(shown(screen->webView));
    EXPECT_TRUE(shown(screen->submitButton));
    EXPECT_FALSE(shown(screen->pushButton));
    const std::string html = engine().documentHTML();
    EXPECT_TRUE(html.starts_with("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';"))
        << html;
    EXPECT_TRUE(html.ends_with(agreement));
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    auto submit = screen->submitButton.lock();
    for (const char* title : { "我已阅读并同意此协议(5S)", "我已阅读并同意此协议(4S)", "我已阅读并同意此协议(3S)",
             "我已阅读并同意此协议(2S)", "我已阅读并同意此协议(1S)" }) {
        EXPECT_EQ(submitTitle(), title);
        EXPECT_FALSE(submit->isEnabled());
        EXPECT_EQ(submit->backgroundColor(), rgbColor(187.0 / 255, 187.0 / 255, 187.0 / 255));
        driver->tap(*submit);
        advance(1);
    }
    EXPECT_TRUE(server.requestsTo(applyCertifyPath).empty());
    EXPECT_EQ(submitTitle(), MMAppleCertViewController::agreeTitle);
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_EQ(submit->backgroundColor(), kThemeBlueColor());
    advance(10);
    EXPECT_TRUE(submit->isEnabled());
}

// Tests the agreement page's navigation: its own document loads, but a link in it, a frame or a
// redirect to a web address is refused.
TEST_F(GuaranteeTests, AgreementFollowsNoLink)
{
    openGuarantee(JSON::object({ { "certified", false }, { "agreeMent", agreement } }));
    const std::string html = engine().documentHTML();
    server.route("/elsewhere", StubReply::raw("<html><title>外站</title></html>", "text/html"));
    engine().clickLink(server.url("/elsewhere"));
    engine().navigate(server.url("/elsewhere"), UIWebViewNavigationType::Other);
    engine().navigateFrame(server.url("/elsewhere"));
    settle();
    EXPECT_TRUE(server.requestsTo("/elsewhere").empty());
    EXPECT_EQ(engine().documentHTML(), html);
}

// Tests an application: accepted, the server's message; refused because the identity is not
// certified, the certification screen without a toast; refused otherwise, the server's message.
TEST_F(GuaranteeTests, SubmissionOutcomes)
{
    openGuarantee(JSON::object({ { "certified", false }, { "agreeMent", agreement } }));
    advance(5);
    auto submit = screen->submitButton.lock();

    server.route(applyCertifyPath,
        StubReply::json(JSON::object({ { "status", 0 }, { "msg", "申请已提交" }, { "data", JSON::null() } })));
    ASSERT_TRUE(driver->tap(*submit));
    settle();
    EXPECT_EQ(visibleToastText(), "申请已提交");
    EXPECT_EQ(topScreen(), screen);
    advance(1.1);

    routeData(certifyStatePath, JSON::object({ { "state", 0 } }));
    server.route(applyCertifyPath, StubReply::json(CanonicalReplies::failureEnvelope(-800002, "请先实名认证")));
    ASSERT_TRUE(driver->tap(*submit));
    settle();
    EXPECT_NE(top<MMZMSecurityViewController>(), nullptr);
    EXPECT_EQ(visibleToastText(), std::nullopt);
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();

    server.route(applyCertifyPath, StubReply::json(CanonicalReplies::failureEnvelope(-800001, "您的店铺评分不足")));
    advance(5);
    ASSERT_TRUE(driver->tap(*submit));
    settle();
    EXPECT_EQ(visibleToastText(), "您的店铺评分不足");
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(server.requestsTo(applyCertifyPath).size(), 3u);
}

// Tests the way to selling: back to the Me tab's root and on to the sell tab; with another root
// controller than the tab bar nothing happens.
TEST_F(GuaranteeTests, CertifiedUserGoesOnToSelling)
{
    openGuarantee(JSON::object({ { "certified", true } }));
    ASSERT_TRUE(tap(screen->pushButton));
    pump();
    EXPECT_EQ(tabBarController()->selectedIndex(), MMTabBarViewController::sellTabIndex);
    EXPECT_EQ(meScreen()->navigationController()->viewControllers().size(), 1u);

    auto alone = std::make_shared<MMAppleCertViewController>();
    showScreen(alone);
    alone->pushClick();
    pump();
    EXPECT_EQ(navigationStack().back(), alone);
}

} // namespace
