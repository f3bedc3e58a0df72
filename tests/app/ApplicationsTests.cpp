#include <gtest/gtest.h>

#include "app/Class/Me/Apply/Apply/MMAppleCertViewController.h"
#include "app/Class/Me/Apply/Apply/MMAppleContentView.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "platform/ui/UIButton.h"
#include "tests/app/ApplyTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class ApplicationsTests : public ApplyTestCase {
protected:
    std::shared_ptr<MMApplyViewController> openApplications(bool isPush = false)
    {
        screen = std::make_shared<MMApplyViewController>();
        screen->isPush = isPush;
        return push(screen);
    }

    // Taps an entry and says where it led: the screen on top, or the confirm window it asked.
    std::string tapEntry(const std::weak_ptr<UIButton>& entry)
    {
        confirmWindows.clear();
        EXPECT_TRUE(tap(entry));
        settle();
        std::string outcome;
        if (!confirmWindows.empty())
            outcome = "confirm: " + confirmWindows.back();
        else if (top<MMAppleCertViewController>())
            outcome = "guarantee";
        else if (top<MMZMSecurityViewController>())
            outcome = "certification";
        else
            outcome = "stayed";
        backTo(screen);
        return outcome;
    }

    std::shared_ptr<MMApplyViewController> screen;
};

const std::string needsCard = std::string("confirm: ") + MMApplyViewController::guaranteeNeedsCardMessage + "|去完善|取消";
const std::string needsAccount = std::string("confirm: ") + MMApplyViewController::certificationNeedsAccountMessage
    + "|去完善|取消";

// Tests the two entries for each kind of account data: only a bank card opens the guarantee; any
// bound account opens the certification; an account row without a number, a missing list or a
// failed load counts as nothing bound and both entries ask to complete the account.
TEST_F(ApplicationsTests, EntriesFollowTheBoundAccounts)
{
    struct Case {
        const char* name;
        JSON reply;
        std::string guarantee;
        std::string certification;
    };
    const Case cases[] {
        { "card and Alipay", CanonicalReplies::okEnvelope(applyInfo(alipayAndCard())), "guarantee", "certification" },
        { "card only", CanonicalReplies::okEnvelope(applyInfo(JSON::array({ account(2, "6222 **** 1234") }))), "guarantee",
            "certification" },
        { "Alipay only", CanonicalReplies::okEnvelope(applyInfo(JSON::array({ account(1, "138****0000") }))), needsCard,
            "certification" },
        { "numbers empty", CanonicalReplies::okEnvelope(applyInfo(JSON::array({ account(1, ""), account(2, "") }))),
            needsCard, needsAccount },
        { "type as text", CanonicalReplies::okEnvelope(applyInfo(JSON::array({ account("2", "6222 **** 1234") }))),
            needsCard, needsAccount },
        { "no list", CanonicalReplies::okEnvelope(JSON::object({ { "accountName", "张三" } })), needsCard, needsAccount },
        { "load refused", CanonicalReplies::failureEnvelope(1, "系统繁忙"), needsCard, needsAccount },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.route(applyInfoPath, StubReply::json(testCase.reply));
        openApplications();
        EXPECT_EQ(screen->title(), "我的申请");
        EXPECT_EQ(visibleLoadingText(), std::nullopt);
        EXPECT_EQ(visibleToastText(), std::nullopt);
        answerNextConfirm(false);
        answerNextConfirm(false);
        EXPECT_EQ(tapEntry(screen->contentView->保证), testCase.guarantee);
        EXPECT_EQ(tapEntry(screen->contentView->认证), testCase.certification);
        confirmAnswers.clear();
    }
}

// Tests that the certification gets the identity data of the reply, and that "去完善" opens the
// wallet's binding page on the bank card for the guarantee and on Alipay for the certification.
TEST_F(ApplicationsTests, HandsOverIdentityAndOpensTheBindingPages)
{
    routeData(applyInfoPath, applyInfo(JSON::array({ account(1, "138****0000") })));
    openApplications();
    ASSERT_TRUE(tap(screen->contentView->认证));
    settle();
    auto certification = top<MMZMSecurityViewController>();
    ASSERT_NE(certification, nullptr);
    EXPECT_EQ(certification->viewModel->bindInfo.value(),
        JSON::object({ { "id", idNumber }, { "name", accountName } }));
    backTo(screen);

    answerNextConfirm(true);
    ASSERT_TRUE(tap(screen->contentView->保证));
    settle();
    auto binding = top<KSMMUserInfoViewController>();
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->isCard.value());
    backTo(screen);

    routeData(applyInfoPath, applyInfo(JSON::array()));
    openApplications();
    answerNextConfirm(true);
    ASSERT_TRUE(tap(screen->contentView->认证));
    settle();
    binding = top<KSMMUserInfoViewController>();
    ASSERT_NE(binding, nullptr);
    EXPECT_FALSE(binding->isCard.value());
}

// Tests that the data are loaded on every appearance: a card bound on the binding page counts as
// soon as the user is back, without leaving the screen.
TEST_F(ApplicationsTests, ReturningFromTheBindingPageSeesTheNewCard)
{
    openApplications();
    answerNextConfirm(true);
    ASSERT_TRUE(tap(screen->contentView->保证));
    settle();
    ASSERT_NE(top<KSMMUserInfoViewController>(), nullptr);
    // The binding page asks for the same data itself.
    const auto loadsBefore = server.requestsTo(applyInfoPath).size();

    routeData(applyInfoPath, applyInfo(JSON::array({ account(2, "6222 **** 1234") })));
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(server.requestsTo(applyInfoPath).size(), loadsBefore + 1);
    ASSERT_TRUE(tap(screen->contentView->保证));
    settle();
    EXPECT_NE(top<MMAppleCertViewController>(), nullptr);
}

// Tests the web pages' way in: with a bound card the guarantee follows the first load by itself,
// once; without one the bank-card question comes at once; a failed load keeps the wish for the
// next load.
TEST_F(ApplicationsTests, OpenedToGoOnToTheGuarantee)
{
    routeData(applyInfoPath, applyInfo(alipayAndCard()));
    routeData(certifyStatusPath, JSON::object({ { "certified", true } }));
    openApplications(true);
    ASSERT_NE(top<MMAppleCertViewController>(), nullptr);
    EXPECT_FALSE(screen->isPush);
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(topScreen(), screen);

    routeFailure(applyInfoPath, "系统繁忙");
    openApplications(true);
    EXPECT_TRUE(screen->isPush);
    EXPECT_EQ(visibleToastText(), std::nullopt);
    routeData(applyInfoPath, applyInfo(JSON::array({ account(1, "138****0000") })));
    answerNextConfirm(false);
    screen->loadApplyInfo();
    settle();
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { needsCard.substr(9) }));
    EXPECT_FALSE(screen->isPush);
}

} // namespace
