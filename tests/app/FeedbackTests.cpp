#include <gtest/gtest.h>

#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "tests/app/MeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class FeedbackTests : public MeTestCase {
protected:
    static constexpr const char* feedbackPath = "/api/UserCenter/feedBack";

    std::shared_ptr<KSMMFeedBackViewController> openFeedback()
    {
        logIn();
        auto root = UIViewController::create();
        root->setTitle(std::string("我的KS"));
        showScreen(root);
        screen = std::make_shared<KSMMFeedBackViewController>();
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        return screen;
    }

    // Fills the form as a user would; an empty text leaves that input as it is.
    void fill(const std::string& opinion, const std::string& phone, const std::string& qq, int degreeIndex)
    {
        if (!opinion.empty()) {
            ASSERT_TRUE(driver->pasteText(*screen->textView.lock(), opinion));
        }
        if (!phone.empty()) {
            ASSERT_TRUE(driver->typeText(*screen->phoneTextField.lock(), phone));
        }
        if (!qq.empty()) {
            ASSERT_TRUE(driver->typeText(*screen->QQTextField.lock(), qq));
        }
        if (degreeIndex >= 0) {
            ASSERT_TRUE(driver->tap(*screen->degreeButtons[static_cast<std::size_t>(degreeIndex)].lock()));
        }
    }

    // Taps "提交" and returns the toast it brings at once (a check's message), if any; a form that
    // passes shows the loading HUD instead (replies here are held back a second).
    std::optional<std::string> submit()
    {
        advance(1.1);
        EXPECT_TRUE(driver->tap(*screen->submitButton.lock()));
        return visibleToastText();
    }

    void routeReply(const JSON& reply) { server.route(feedbackPath, StubReply::json(reply).after(1)); }

    std::shared_ptr<KSMMFeedBackViewController> screen;
};

// Tests the checks in their order: with everything empty only the opinion is asked for; spaces
// alone are no opinion; the mobile number needs 11 characters starting with "1"; the QQ number
// needs 5 characters; a degree must be chosen.
TEST_F(FeedbackTests, ChecksComeInOrder)
{
    openFeedback();
    EXPECT_EQ(screen->title(), "意见反馈");
    EXPECT_EQ(submit(), "请输入您的宝贵意见");
    fill("   ", "", "", -1);
    EXPECT_EQ(submit(), "请输入您的宝贵意见");

    struct Case {
        std::string phone;
        std::string qq;
        std::optional<std::string> problem;
    };
    const Case cases[] {
        { "2381234567", "12345", "请输入正确的手机号" },
        { "23812345678", "12345", "请输入正确的手机号" },
        { "1381234567", "12345", "请输入正确的手机号" },
        { "1abcdefghij", "1234", "请输入有效的QQ号" },
        { "13812345678", "abcd", "请输入有效的QQ号" },
        { "13812345678", "qq号码x", "请选择满意度" },
    };
    screen->textView.lock()->setText(" 好 ");
    for (const auto& testCase : cases) {
        screen->phoneTextField.lock()->setText(testCase.phone);
        screen->QQTextField.lock()->setText(testCase.qq);
        EXPECT_EQ(screen->formProblem(), testCase.problem) << testCase.phone << " / " << testCase.qq;
    }
    // Line breaks are not spaces: a text of them passes the blank check.
    screen->textView.lock()->setText("\n\n");
    EXPECT_EQ(screen->formProblem(), "请选择满意度");
    EXPECT_TRUE(server.requestsTo(feedbackPath).empty());
}

// Tests the opinion's placeholder and its 150-character limit: a pasted text of 200 characters
// keeps its first 150 at once, counted as characters, not bytes.
TEST_F(FeedbackTests, OpinionKeepsToOneHundredFiftyCharacters)
{
    openFeedback();
    auto text = screen->textView.lock();
    auto placeholder = screen->placeLabel.lock();
    EXPECT_FALSE(placeholder->isHidden());
    std::string long200;
    for (int index = 0; index < 200; ++index)
        long200 += index % 2 == 0 ? "意" : "a";
    ASSERT_TRUE(driver->pasteText(*text, long200));
    EXPECT_EQ(Text::characterCount(text->text()), 150u);
    EXPECT_EQ(text->text(), Text::prefixCharacters(long200, 150));
    EXPECT_TRUE(placeholder->isHidden());
    ASSERT_TRUE(driver->typeText(*text, "多"));
    EXPECT_EQ(text->text(), Text::prefixCharacters(long200, 150));
    ASSERT_TRUE(driver->deleteBackward(*text, 150));
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(placeholder->isHidden());
}

// Tests the satisfaction buttons: the chosen one is disabled, choosing another enables it again,
// and the degree sent is the tag of the last one.
TEST_F(FeedbackTests, LastChosenDegreeIsSent)
{
    openFeedback();
    routeReply(CanonicalReplies::okEnvelope());
    fill(" 好 ", "13812345678", "12345", 0);
    auto first = screen->degreeButtons[0].lock();
    auto third = screen->degreeButtons[2].lock();
    EXPECT_FALSE(first->isEnabled());
    ASSERT_TRUE(driver->tap(*third));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(third->isEnabled());
    EXPECT_EQ(screen->nextButton.lock(), third);
    EXPECT_FALSE(submit());
    ASSERT_TRUE(waitForRequests(feedbackPath, 1));
    const auto request = server.requestsTo(feedbackPath)[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.formValue("content"), " 好 ");
    EXPECT_EQ(request.formValue("degree"), std::to_string(third->tag()));
    EXPECT_EQ(request.formValue("qq"), "12345");
    EXPECT_EQ(request.formValue("phone"), "13812345678");
}

// Tests a sent form: the HUD, then the server's message, and the screen leaves 0.35 s later; a
// tap while the form is on its way sends it once more, and the screen still leaves one level only.
TEST_F(FeedbackTests, SuccessToastsThenLeaves)
{
    openFeedback();
    routeReply(JSON::object({ { "status", 0 }, { "msg", "感谢您的反馈" } }));
    fill("很好用", "13812345678", "10001", 1);
    EXPECT_FALSE(submit());
    ASSERT_TRUE(waitForRequests(feedbackPath, 1));
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(0.5);
    screen->submitButtonClick();
    ASSERT_TRUE(waitForRequests(feedbackPath, 2));
    EXPECT_EQ(server.requestsTo(feedbackPath)[1].formValue("content"), "很好用");
    advance(0.5);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("感谢您的反馈"); }));
    EXPECT_EQ(topScreen(), screen);
    advance(0.3);
    EXPECT_EQ(topScreen(), screen);
    advance(0.06);
    EXPECT_NE(topScreen(), screen);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的KS" }));
    advance(1);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的KS" }));
    EXPECT_EQ(server.requestsTo(feedbackPath).size(), 2u);
}

// Tests the step as the screen is about to appear: before system 11 its view starts below the
// navigation bar, from system 11 on it stays where it is.
TEST_F(FeedbackTests, ViewBelowTheBarBeforeSystem11)
{
    openFeedback();
    const CGRect elsewhere { 0, 0, 10, 10 };
    const std::pair<const char*, CGRect> cases[] = {
        { "10.3", CGRect { 0, 64, 375, 603 } },
        { "11.0", elsewhere },
    };
    for (const auto& [system, frame] : cases) {
        UIDevice::current().setSystemVersion(system);
        screen->view()->setFrame(elsewhere);
        screen->viewWillAppear(false);
        EXPECT_EQ(screen->view()->frame(), frame) << system;
    }
}

// Tests a failed form: the message shows, everything typed stays, and it can be sent again.
TEST_F(FeedbackTests, FailureKeepsTheForm)
{
    openFeedback();
    routeReply(CanonicalReplies::failureEnvelope(1, "提交太频繁"));
    fill("很好用", "13812345678", "10001", 2);
    EXPECT_FALSE(submit());
    ASSERT_TRUE(replyAfterRequest(feedbackPath, 1, 1));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("提交太频繁"); }));
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(screen->textView.lock()->text(), "很好用");
    EXPECT_EQ(screen->phoneTextField.lock()->text(), "13812345678");
    EXPECT_FALSE(screen->degreeButtons[2].lock()->isEnabled());
    advance(1.1);
    EXPECT_FALSE(submit());
    ASSERT_TRUE(waitForRequests(feedbackPath, 2));
    EXPECT_EQ(topScreen(), screen);
}

} // namespace
