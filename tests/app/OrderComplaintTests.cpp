#include <gtest/gtest.h>

#include "app/Class/Alert/OrderComplain/MMOrderComplainView.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/PlaceholderTextView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIViewController.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class OrderComplaintTests : public AppHarness {
protected:
    static constexpr const char* complainPath = "/api/Order/saveEvaluateComplain";

    void SetUp() override
    {
        AppHarness::SetUp();
        server.route(complainPath, [this](const RecordedRequest&) { return reply; });
        showScreen(std::make_shared<UIViewController>());
    }

    std::shared_ptr<MMOrderComplainWindow> open()
    {
        auto window = MMOrderComplainWindow::show([this] { ++accepted; }, "D100");
        pump();
        return window;
    }

    static std::shared_ptr<UIButton> type(const MMOrderComplainWindow& window, int index)
    {
        const auto& panel = *window.alertView;
        const std::weak_ptr<UIButton> buttons[] = { panel.bussButton, panel.customerButton, panel.webButton, panel.otherButton };
        return buttons[index].lock();
    }

    void tap(const std::shared_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(button);
        ASSERT_TRUE(driver->tap(*button));
        pump();
    }

    void write(MMOrderComplainWindow& window, const std::string& text)
    {
        auto box = window.alertView->textView.lock();
        box->setText("");
        ASSERT_TRUE(driver->typeText(*box, text));
        pump();
    }

    bool isOpen(const MMOrderComplainWindow& window) const { return window.superview() != nullptr; }

    StubReply reply = StubReply::json(CanonicalReplies::okEnvelope());
    int accepted = 0;
};

// Tests the checks before anything is sent: the type comes first, then at least ten characters
// as the user counts them (a Chinese character, an emoji or a space is one).
TEST_F(OrderComplaintTests, TypeFirstThenTenCharacters)
{
    auto window = open();
    ASSERT_TRUE(window && window->alertView);
    EXPECT_TRUE(window->alertView->textView.lock()->showsPlaceholder());
    EXPECT_EQ(window->alertView->textView.lock()->placeholder(), "简单描述您的问题,至少10个字");
    tap(window->alertView->doneButton.lock());
    EXPECT_EQ(visibleToastText(), "请选择类型");
    advance(2);

    tap(type(*window, 0));
    struct Case {
        const char* text;
        bool sent;
    };
    const Case cases[] = {
        { "卖家一直不发货等", false },
        { "卖家一直不发货等了", false },
        { "🙂🙂🙂🙂🙂🙂🙂🙂🙂", false },
        { "卖家一直不发货等了好", true },
        { "          ", true },
        { "🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂", true },
    };
    reply = StubReply::json(CanonicalReplies::failureEnvelope(2, "稍后再试"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto before = server.requestsTo(complainPath).size();
        write(*window, c.text);
        tap(window->alertView->doneButton.lock());
        EXPECT_EQ(server.requestsTo(complainPath).size(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(visibleToastText(), c.sent ? "稍后再试" : "请至少输入10个字");
        advance(2);
    }
    EXPECT_EQ(accepted, 0);
}

// Tests choosing a type: the chosen button is disabled and blue, the one chosen before enabled and
// grey again, tapping the chosen one again changes nothing, and the keyboard closes.
TEST_F(OrderComplaintTests, ChoosingAType)
{
    auto window = open();
    auto box = window->alertView->textView.lock();
    driver->layout();
    ASSERT_TRUE(driver->tap(*box));
    ASSERT_TRUE(box->isFirstResponder());
    tap(type(*window, 1));
    EXPECT_FALSE(box->isFirstResponder());
    EXPECT_EQ(window->alertView->lastButton, type(*window, 1));
    EXPECT_FALSE(type(*window, 1)->isEnabled());
    EXPECT_EQ(type(*window, 1)->backgroundColor(), kThemeBlueColor());

    tap(type(*window, 3));
    EXPECT_EQ(window->alertView->lastButton, type(*window, 3));
    EXPECT_TRUE(type(*window, 1)->isEnabled());
    EXPECT_EQ(type(*window, 1)->backgroundColor(), kSeparatorGrayColor());
    EXPECT_FALSE(type(*window, 3)->isEnabled());

    driver->layout();
    driver->tap(*type(*window, 3));
    pump();
    EXPECT_EQ(window->alertView->lastButton, type(*window, 3));
    EXPECT_FALSE(type(*window, 3)->isEnabled());
}

// Tests a submission: the order, the type's id, an empty topic and the text as typed; a failure
// is toasted and keeps the window with its type and text, to be sent again; success closes it
// without a toast and tells the opener once.
TEST_F(OrderComplaintTests, SubmittingTellsTheOpenerOnlyOnSuccess)
{
    auto window = open();
    tap(type(*window, 2));
    write(*window, "网站页面打不开了，请处理 ");
    reply = StubReply::json(CanonicalReplies::failureEnvelope(5, "投诉失败"));
    tap(window->alertView->doneButton.lock());
    auto sent = server.requestsTo(complainPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("orderNo"), "D100");
    EXPECT_EQ(sent[0].formValue("leixinId"), std::to_string(type(*window, 2)->tag()));
    EXPECT_EQ(sent[0].formValue("topic"), "");
    EXPECT_EQ(sent[0].formValue("content"), "网站页面打不开了，请处理 ");
    EXPECT_EQ(visibleToastText(), "投诉失败");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(isOpen(*window));
    EXPECT_EQ(window->alertView->lastButton, type(*window, 2));
    EXPECT_EQ(accepted, 0);
    advance(2);

    reply = StubReply::json(CanonicalReplies::okEnvelope(JSON::null()));
    tap(window->alertView->doneButton.lock());
    sent = server.requestsTo(complainPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].formValue("content"), "网站页面打不开了，请处理 ");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(isOpen(*window));
    EXPECT_FALSE(visibleToastText());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests the back key while the complaint is on its way: the loading HUD holds it as it holds
// taps, so the window stays and the failure is toasted on it, on screen; once the window is idle
// again the key closes it without a word to the opener.
TEST_F(OrderComplaintTests, BackKeyWaitsForTheSubmission)
{
    auto window = open();
    tap(type(*window, 0));
    write(*window, "卖家一直不发货等了好久");
    reply = StubReply::json(CanonicalReplies::failureEnvelope(5, "投诉失败")).after(1);
    tap(window->alertView->doneButton.lock());
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(complainPath).size() == 1; }));
    ASSERT_EQ(visibleLoadingText(), "请稍等...");

    EXPECT_FALSE(driver->pressEscape());
    EXPECT_TRUE(isOpen(*window));
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return !visibleLoadingText(); }));
    EXPECT_EQ(visibleToastText(), "投诉失败") << "the failure shows on the window, which is still up";
    EXPECT_TRUE(isOpen(*window));

    advance(2);
    EXPECT_TRUE(driver->pressEscape());
    EXPECT_FALSE(isOpen(*window));
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(server.requestsTo(complainPath).size(), 1u);
}

// Tests the type ids: four distinct tags, the ids the service takes.
TEST_F(OrderComplaintTests, TypeIds)
{
    auto window = open();
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(type(*window, index)->tag(), index + 1);
}

// Tests closing without a complaint: cancel and a touch beside the panel close the window and
// never tell the opener; a touch on the panel keeps it.
TEST_F(OrderComplaintTests, ClosingTellsNobody)
{
    auto window = open();
    driver->layout();
    driver->tap(window->alertView->frame().center());
    pump();
    EXPECT_TRUE(isOpen(*window));
    tap(window->alertView->cancelButton.lock());
    EXPECT_FALSE(isOpen(*window));

    window = open();
    driver->tap(CGPoint { 20, 60 });
    pump();
    EXPECT_FALSE(isOpen(*window));
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(server.requestsTo(complainPath).empty());
}

} // namespace
