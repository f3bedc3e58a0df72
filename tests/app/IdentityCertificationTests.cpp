#include <gtest/gtest.h>

#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "tests/app/ApplyTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class IdentityCertificationTests : public ApplyTestCase {
protected:
    static JSON identity() { return JSON::object({ { "id", idNumber }, { "name", accountName } }); }

    // Opens the certification with the identity data handed over (or, with null, without it).
    std::shared_ptr<MMZMSecurityViewController> openCertification(const JSON& state, const JSON& bindInfo = identity())
    {
        routeData(certifyStatePath, state);
        screen = std::make_shared<MMZMSecurityViewController>();
        if (!bindInfo.isNull())
            screen->viewModel->bindInfo.accept(bindInfo);
        return push(screen);
    }

    // What the screen shows on top: "start name/id", "checking", "passed", "refused title/detail"
    // or "nothing".
    std::string shownPage() const
    {
        // The front-most page; the loading HUD and toasts lie over it.
        std::shared_ptr<UIView> front;
        for (const auto& child : screen->view()->subviews()) {
            if ((screen->start && child == screen->start->view()) || (screen->result && child == screen->result->view()))
                front = child;
        }
        if (!front)
            return "nothing";
        if (screen->start && front == screen->start->view())
            return "start " + screen->start->nameLabel.lock()->text() + "/" + screen->start->cardNoLabel.lock()->text();
        const auto& page = *screen->result;
        const auto visible = [](const std::weak_ptr<UIView>& group) { return !group.lock()->isHidden(); };
        std::string shown;
        if (visible(page.checkoutingBackView))
            shown += "checking";
        if (visible(page.checkoutedBackView))
            shown += "passed";
        if (visible(page.checkoutErrorBackView))
            shown += "refused " + page.errorTitleLabel.lock()->text() + "/" + page.errorDesLabel.lock()->text();
        return shown.empty() ? "result without a group" : shown;
    }

    std::shared_ptr<MMZMSecurityViewController> screen;
};

// Tests the state table: not started (-1, 0 or no state) shows the start page with the name and ID
// number; checking, passed and refused show the result page's group (a refusal with the server's
// texts, empty when missing); 2, other states and a null reply show nothing.
TEST_F(IdentityCertificationTests, StateChoosesThePage)
{
    const std::pair<JSON, std::string> cases[] {
        { JSON::object({ { "state", -1 } }), "start 张三/3301**********1234" },
        { JSON::object({ { "state", 0 } }), "start 张三/3301**********1234" },
        { JSON::object(), "start 张三/3301**********1234" },
        { JSON::object({ { "state", 1 } }), "checking" },
        { JSON::object({ { "state", 3 } }), "passed" },
        { JSON::object({ { "state", 4 }, { "refuseTitle", "认证未通过" }, { "refuseDetail", "照片不清晰" } }),
            "refused 认证未通过/照片不清晰" },
        { JSON::object({ { "state", 4 } }), "refused /" },
        { JSON::object({ { "state", 2 } }), "nothing" },
        { JSON::object({ { "state", 7 } }), "nothing" },
        { JSON::null(), "nothing" },
    };
    for (const auto& [state, page] : cases) {
        SCOPED_TRACE(state.dump());
        openCertification(state);
        EXPECT_EQ(screen->title(), "实名认证");
        EXPECT_EQ(shownPage(), page);
        EXPECT_EQ(visibleLoadingText(), std::nullopt);
    }
}

// Tests that every appearance asks again and the new state's page comes over the old one: a
// user back from the credit certification sees that the check is under way; a failed request
// keeps the page with the server's message.
TEST_F(IdentityCertificationTests, ReappearingShowsTheNewState)
{
    openCertification(JSON::object({ { "state", 0 } }));
    EXPECT_EQ(shownPage(), "start 张三/3301**********1234");
    visibleNavigationController()->pushViewController(UIViewController::create(), false);
    routeData(certifyStatePath, JSON::object({ { "state", 1 } }));
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(shownPage(), "checking");
    EXPECT_EQ(server.requestsTo(certifyStatePath).size(), 2u);

    advance(1.1);
    routeFailure(certifyStatePath, "系统繁忙");
    visibleNavigationController()->pushViewController(UIViewController::create(), false);
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(shownPage(), "checking");
    EXPECT_EQ(visibleToastText(), "系统繁忙");
}

// Tests the screen opened without identity data (from the guarantee): it asks for the state and
// the account data together and shows a page only with both; without a bound account it shows
// none; when the account data fail, the name and number read "--".
TEST_F(IdentityCertificationTests, LoadsTheIdentityItself)
{
    server.route(applyInfoPath, StubReply::json(CanonicalReplies::okEnvelope(applyInfo(alipayAndCard()))).after(2));
    openCertification(JSON::object({ { "state", 0 } }), JSON::null());
    EXPECT_EQ(server.requestsTo(applyInfoPath).size(), 1u);
    EXPECT_EQ(shownPage(), "nothing");
    advance(2);
    settle();
    EXPECT_EQ(shownPage(), "start 张三/3301**********1234");

    routeData(applyInfoPath, applyInfo(JSON::array({ account(1, "") })));
    openCertification(JSON::object({ { "state", 0 } }), JSON::null());
    EXPECT_EQ(shownPage(), "nothing");

    routeFailure(applyInfoPath, "系统繁忙");
    openCertification(JSON::object({ { "state", 0 } }), JSON::null());
    EXPECT_EQ(shownPage(), "start --/--");
    EXPECT_EQ(visibleToastText(), std::nullopt);
}

// Tests the result page's buttons: "我知道了" leaves the certification; certifying again pushes a
// start page of its own with the identity data; the passed group leads to selling.
TEST_F(IdentityCertificationTests, ResultPageActions)
{
    openCertification(JSON::object({ { "state", 1 } }));
    ASSERT_TRUE(tap(screen->result->lookCheckButton));
    settle();
    EXPECT_EQ(topScreen(), meScreen());

    openCertification(JSON::object({ { "state", 4 }, { "refuseTitle", "认证未通过" } }));
    ASSERT_TRUE(tap(screen->result->resetCheckoutButton));
    settle();
    auto again = top<MMAppleStartSecurViewController>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen->start);
    EXPECT_TRUE(again->vc.expired());
    EXPECT_EQ(again->nameLabel.lock()->text(), accountName);
    EXPECT_EQ(again->cardNoLabel.lock()->text(), idNumber);
    EXPECT_EQ(again->title(), "实名认证");

    openCertification(JSON::object({ { "state", 3 } }));
    ASSERT_TRUE(tap(screen->result->releaseGoodButton));
    pump();
    EXPECT_EQ(tabBarController()->selectedIndex(), MMTabBarViewController::sellTabIndex);
    EXPECT_EQ(meScreen()->navigationController()->viewControllers().size(), 1u);
}

} // namespace
