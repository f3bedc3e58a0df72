#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Alert/CarAlert/MMCarAlertWindow.h"
#include "app/Class/Alert/CarAlert/TypedCount.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "tests/app/CartTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class CartQuantityWindowTests : public CartTestCase {
protected:
    void SetUp() override
    {
        CartTestCase::SetUp();
        showScreen(std::make_shared<UIViewController>());
    }

    // The window as a row opens it, recording what it reports.
    std::shared_ptr<MMCarAlertWindow> open(int current, int maximum)
    {
        auto window = MMCarAlertWindow::show(current, maximum, [this](const JSON& figures) { reports.push_back(figures); },
            serverId, "A");
        pump();
        return window;
    }
    void type(MMCarAlertWindow& window, const std::string& typed)
    {
        auto field = window.alertView->textField.lock();
        ASSERT_TRUE(field);
        driver->deleteBackward(*field, static_cast<int>(field->text().size()));
        if (!typed.empty())
            driver->typeText(*field, typed);
    }
    std::vector<RecordedRequest> changes() const { return server.requestsTo(changePath); }

    std::vector<JSON> reports;
};

// Tests reading typed counts: digits with an optional sign; anything else is no count; a count
// beyond the 64-bit range reads as its end instead of overflowing.
TEST(TypedCountTests, ReadsDecimalIntegersOnly)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> count;
    };
    const Case cases[] = {
        { "12", 12 }, { "007", 7 }, { "-3", -3 }, { "+4", 4 }, { "0", 0 },
        { "", std::nullopt }, { "-", std::nullopt }, { "1a", std::nullopt }, { " 1", std::nullopt },
        { "1.5", std::nullopt }, { "١٢", std::nullopt },
        { "99999999999999999999999", INT64_MAX }, { "-99999999999999999999999", INT64_MIN },
        { "9223372036854775807", INT64_MAX }, { "9223372036854775808", INT64_MAX },
    };
    for (const auto& typed : cases)
        EXPECT_EQ(readTypedCount(typed.text), typed.count) << typed.text;
}

// Tests the window as it opens: visible, dimmed, not the key window, the panel inset by 20 and
// 160 high above the centre, the field showing the count; a count above the limit shows the
// limit with "最大库存为".
TEST_F(CartQuantityWindowTests, OpensOnTheCurrentCount)
{
    auto window = open(3, 5);
    EXPECT_FALSE(window->isHidden());
    EXPECT_FALSE(window->isKeyWindow());
    ASSERT_TRUE(window->alertView);
    const CGRect screen = UIScreen::main().bounds();
    EXPECT_EQ(window->alertView->frame(), (CGRect { 20, screen.height() / 2 - 50 - 80, screen.width() - 40, 160 }));
    EXPECT_EQ(window->alertView->textField.lock()->text(), "3");
    EXPECT_EQ(toast(), "");
    window->cancelButtonClick();

    auto over = open(8, 5);
    EXPECT_EQ(over->text.value(), "5");
    EXPECT_EQ(over->alertView->textField.lock()->text(), "5");
    EXPECT_EQ(toast(), "最大库存为5");
}

// Tests typing: a letter says "请输入数字" and stays; a count above the limit becomes the limit;
// a huge count too, without a crash; a count within it stays quietly.
TEST_F(CartQuantityWindowTests, TypingIsCheckedAsItChanges)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        { "4", "4", "" },
        { "9", "5", "最大库存为5" },
        { "a", "a", "请输入数字" },
        { "123456789012345678901234567890", "5", "最大库存为5" },
        { "", "", "" },
    };
    auto window = open(3, 5);
    for (const auto& typing : cases) {
        SCOPED_TRACE(typing.typed);
        type(*window, typing.typed);
        EXPECT_EQ(window->alertView->textField.lock()->text(), typing.shown);
        EXPECT_EQ(window->text.value(), typing.shown);
        EXPECT_EQ(toast(), typing.message);
        advance(2);
    }
}

// Tests confirming: nothing typed, no number and 0 keep the window with their message (no
// number none); the opening count closes with null and no request; another count sends the
// difference, up or down.
TEST_F(CartQuantityWindowTests, ConfirmSendsTheDifference)
{
    struct Case {
        int current;
        const char* typed;
        const char* message;
        bool closes;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        { 3, "", "请输入数量", false, std::nullopt },
        { 3, "x", "", false, std::nullopt },
        { 3, "0", "请输入大于0的数量", false, std::nullopt },
        { 3, "-2", "请输入大于0的数量", false, std::nullopt },
        { 3, "3", "", true, std::nullopt },
        { 3, "5", "", true, "2" },
        { 3, "1", "", true, "-2" },
    };
    server.route(changePath, StubReply::json(CanonicalReplies::okEnvelope(figures(4, 5))));
    for (const auto& confirm : cases) {
        SCOPED_TRACE(confirm.typed);
        reports.clear();
        server.clearRequests();
        auto window = open(confirm.current, 5);
        type(*window, confirm.typed);
        advance(2);
        window->doneButtonClick();
        settleReplies();
        EXPECT_EQ(toast(), confirm.message);
        EXPECT_EQ(window->isHidden(), confirm.closes);
        EXPECT_EQ(reports.size(), confirm.closes ? 1u : 0u);
        if (confirm.sent) {
            ASSERT_EQ(changes().size(), 1u);
            EXPECT_EQ(changes()[0].formValue("commoditynumber"), *confirm.sent);
            EXPECT_EQ(changes()[0].formValue("serverid"), serverId);
            EXPECT_EQ(changes()[0].formValue("commodityno"), "A");
            EXPECT_EQ(reports[0]["choicenumber"].intValue(), 4);
        } else {
            EXPECT_TRUE(changes().empty());
            if (confirm.closes) {
                EXPECT_TRUE(reports[0].isNull());
            }
        }
        if (!window->isHidden())
            window->cancelButtonClick();
        advance(2);
    }
}

// Tests the replies: success closes with the server's figures and the loading HUD gone; -200006
// with data closes silently with the real figures; another refusal shows its message and keeps
// the window; no reply at all keeps it silently; every closing reports once.
TEST_F(CartQuantityWindowTests, RepliesCloseOrKeepTheWindow)
{
    struct Case {
        StubReply reply;
        const char* message;
        bool closes;
        int reportedCount;
    };
    const Case cases[] = {
        { StubReply::json(CanonicalReplies::okEnvelope(figures(5, 7))), "", true, 5 },
        { StubReply::json(refusal(2, 2)), "", true, 2 },
        { StubReply::json(CanonicalReplies::failureEnvelope(-200006, "超出可购买数量")), "", false, 0 },
        { StubReply::json(CanonicalReplies::failureEnvelope(9, "购物车已满")), "购物车已满", false, 0 },
        { StubReply::dropped(), "", false, 0 },
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.reportedCount);
        reports.clear();
        server.route(changePath, answer.reply);
        auto window = open(3, 9);
        type(*window, "5");
        window->doneButtonClick();
        EXPECT_EQ(visibleLoadingText(), "请稍等...");
        settleReplies();
        EXPECT_FALSE(visibleLoadingText());
        EXPECT_EQ(toast(), answer.message);
        EXPECT_EQ(window->isHidden(), answer.closes);
        ASSERT_EQ(reports.size(), answer.closes ? 1u : 0u);
        if (answer.closes) {
            EXPECT_EQ(reports[0]["choicenumber"].intValue(), answer.reportedCount);
            EXPECT_EQ(window->text.value(), std::to_string(answer.reportedCount));
        } else {
            window->cancelButtonClick();
            EXPECT_EQ(reports.size(), 1u);
        }
        window->cancelButtonClick();
        EXPECT_LE(reports.size(), 1u);
        advance(2);
    }
}

// Tests the back key while a change is on its way: the loading HUD holds it as it holds taps, so
// the window waits for the server and the opener hears once, the server's figures; once idle the
// key cancels with null.
TEST_F(CartQuantityWindowTests, BackKeyWaitsForTheChange)
{
    server.route(changePath, StubReply::json(CanonicalReplies::okEnvelope(figures(5, 9))).after(1));
    auto window = open(3, 9);
    type(*window, "5");
    window->doneButtonClick();
    ASSERT_TRUE(waitUntil([&] { return changes().size() == 1; }));
    ASSERT_EQ(visibleLoadingText(), "请稍等...");

    EXPECT_FALSE(driver->pressEscape());
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(reports.empty());
    advance(1);
    settleReplies();
    EXPECT_TRUE(window->isHidden());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["choicenumber"].intValue(), 5);

    reports.clear();
    auto idle = open(3, 9);
    EXPECT_TRUE(driver->pressEscape());
    EXPECT_TRUE(idle->isHidden());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isNull());
}

// Tests touches: one beside the panel (above or below) cancels with null; one on the panel does
// nothing.
TEST_F(CartQuantityWindowTests, ATouchBesideThePanelCancels)
{
    for (const CGPoint beside : { CGPoint { 187, 40 }, CGPoint { 187, 600 } }) {
        reports.clear();
        auto window = open(3, 5);
        driver->tap(CGPoint { 187, window->alertView->frame().midY() - 50 });
        EXPECT_FALSE(window->isHidden());
        driver->tap(beside);
        pump();
        EXPECT_TRUE(window->isHidden());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].isNull());
    }
    EXPECT_TRUE(changes().empty());
}

} // namespace
