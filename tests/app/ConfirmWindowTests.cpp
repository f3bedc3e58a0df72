#include "tests/app/ConfirmWindowTestCase.h"

#include "app/Class/Root/Request.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class ConfirmWindowTests : public ConfirmWindowTestCase {
protected:
    // Shows a two-button window that closes itself and logs its answer and its return.
    std::shared_ptr<MMLoginAlertWindow> showLogged(const std::string& name, bool isAutoClose = true)
    {
        auto window = MMLoginAlertWindow::show(
            name, [this, name](bool done, MMLoginAlertWindow&) { log.push_back(name + (done ? " done" : " cancel")); },
            "确定", "取消", isAutoClose, false);
        log.push_back(name + " returned");
        return window;
    }
};

// Tests that each answer of a self-closing window calls back once with its meaning, hides the
// window and only then lets show() return that window to the code after the call.
TEST_F(ConfirmWindowTests, AnswersCloseTheWindowBeforeShowReturns)
{
    struct Case {
        const char* answer;
        std::function<void()> step;
        const char* expected;
    };
    const std::vector<Case> cases {
        { "done button", tapDone(), "first done" },
        { "cancel button", tapCancel(), "first cancel" },
        { "tap outside the card", tapOutside(), "first cancel" },
        { "back key", pressEscape(), "first cancel" },
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.answer);
        log.clear();
        std::shared_ptr<MMLoginAlertWindow> seen;
        then([&] {
            seen = frontWindow();
            ASSERT_TRUE(seen);
            EXPECT_FALSE(seen->isHidden());
            EXPECT_FALSE(seen->isKeyWindow());
            EXPECT_EQ(seen->windowLevel(), UIWindowLevelAlert);
            answer.step();
        });
        auto window = showLogged("first");
        EXPECT_EQ(log, (std::vector<std::string> { answer.expected, "first returned" }));
        EXPECT_EQ(window, seen);
        EXPECT_TRUE(window->isHidden());
        EXPECT_FALSE(frontWindow());
        EXPECT_TRUE(steps.empty());
    }
}

// Tests the card: centred, as wide as the screen less 30 points and half as high, with the message
// and the titles given; a missing message leaves the label empty and the buttons still answer.
TEST_F(ConfirmWindowTests, CardShowsTheMessageAndTitles)
{
    for (const std::optional<std::string>& message : { std::optional<std::string>("确认删除?"), std::optional<std::string>() }) {
        then([&] {
            driver->layout();
            const auto card = frontWindow()->alert;
            EXPECT_EQ(card->frame(), (CGRect { 15, (667 - 172.5) / 2, 345, 172.5 }));
            EXPECT_EQ(card->messageLabel.lock()->text(), message.value_or(""));
            EXPECT_EQ(doneButtonOfFront()->titleForState(UIControlState::Normal), "删除");
            EXPECT_EQ(cancelButtonOfFront()->titleForState(UIControlState::Normal), "再想想");
            tapDone()();
        });
        bool answered = false;
        MMLoginAlertWindow::show(message, [&](bool done, MMLoginAlertWindow&) { answered = done; }, "删除", "再想想", true, false);
        EXPECT_TRUE(answered);
    }
}

// Tests that a tap inside the card but off its buttons is no answer at all.
TEST_F(ConfirmWindowTests, TapInsideTheCardDoesNothing)
{
    then([&] {
        driver->layout();
        const auto card = frontWindow()->alert->frame();
        driver->tap(CGPoint { card.minX() + 5, card.minY() + 5 });
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(frontWindow());
    });
    then(tapCancel());
    showLogged("first");
    EXPECT_EQ(log, (std::vector<std::string> { "first cancel", "first returned" }));
}

// Tests a window that does not close itself: every answer calls back and the window stays up, until
// the callback closes it; show() returns only then.
TEST_F(ConfirmWindowTests, WithoutAutoCloseOnlyTheCallbackCloses)
{
    then(tapOutside());
    then([&] {
        EXPECT_TRUE(frontWindow()) << "still up after the outside tap";
        tapCancel()();
    });
    then(tapDone());
    int answers = 0;
    auto window = MMLoginAlertWindow::show(
        "更新?",
        [&](bool done, MMLoginAlertWindow& shown) {
            log.push_back(done ? "done" : "cancel");
            if (++answers == 3)
                shown.close();
        },
        "更新", "取消", false, false);
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string> { "cancel", "cancel", "done", "returned" }));
    EXPECT_TRUE(window->isHidden());
}

// Tests the single-button form: the cancel button and the line between the buttons are gone and the
// done button fills the card's width under the line; a tap on it closes with true.
TEST_F(ConfirmWindowTests, SingleButtonFillsTheCardWidth)
{
    then([&] {
        driver->layout();
        const auto card = frontWindow()->alert;
        const auto line = card->lineView.lock();
        // Taken out of the card, which was their only owner.
        EXPECT_TRUE(card->cancelButton.expired());
        EXPECT_TRUE(card->buttonLineView.expired());
        EXPECT_EQ(card->subviews().size(), 3u);
        EXPECT_EQ(doneButtonOfFront()->frame(),
            (CGRect { 0, line->frame().maxY(), card->bounds().width(), card->bounds().height() - line->frame().maxY() }));
        tapDone()();
    });
    std::optional<bool> answer;
    MMLoginAlertWindow::show("知道了", [&](bool done, MMLoginAlertWindow&) { answer = done; }, "我知道了", "", true, true);
    EXPECT_EQ(answer, true);
}

// Tests nesting through a request reply: the reply arrives while the first window waits and opens a
// second window in front; the second show() returns first, after its own answer, and the first
// returns only after its window is answered.
TEST_F(ConfirmWindowTests, ReplyDuringTheWaitOpensASecondWindowThatReturnsFirst)
{
    server.route("/confirm", StubReply::json(CanonicalReplies::okEnvelope(JSON::object())));
    std::shared_ptr<MMLoginAlertWindow> first;
    postRequest(
        server.url("/confirm"), {},
        [&](const JSON&, const std::string&) {
            log.push_back("reply");
            first = frontWindow();
            then([&] {
                EXPECT_NE(frontWindow(), first) << "the second window is in front";
                EXPECT_FALSE(first->isHidden());
                tapDone()();
            });
            then(tapCancel());
            showLogged("second");
        },
        [&](const Error&, const std::string&) { log.push_back("failure"); }, "", "");
    showLogged("first");
    EXPECT_EQ(log,
        (std::vector<std::string> { "reply", "second done", "second returned", "first cancel", "first returned" }));
}

// Tests nesting through a timer: a window shown by a timer that fires during the wait nests inside,
// and each window's code goes on after its own answer.
TEST_F(ConfirmWindowTests, TimerDuringTheWaitNestsASecondWindow)
{
    DispatchQueue::main().asyncAfter(1.0, [&] { showLogged("second"); });
    then([&] { clock->advance(1.0); });
    then(tapCancel());
    then(tapOutside());
    showLogged("first");
    EXPECT_EQ(log,
        (std::vector<std::string> { "second cancel", "second returned", "first cancel", "first returned" }));
}

// Tests two stacked windows answered in the wrong order: the lower window's answer, given while the
// upper one is up (by code, as a reply or timer may), calls back but ends neither the upper window
// nor its wait; the upper show() returns after its own answer, and the lower one's right after it.
TEST_F(ConfirmWindowTests, LowerWindowAnsweredFirstLeavesTheUpperWaiting)
{
    std::shared_ptr<MMLoginAlertWindow> first;
    std::shared_ptr<MMLoginAlertWindow> second;
    DispatchQueue::main().asyncAfter(1.0, [&] { showLogged("second"); });
    then([&] {
        first = frontWindow();
        clock->advance(1.0);
    });
    then([&] {
        second = frontWindow();
        ASSERT_NE(second, first);
        first->alert->cancelButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    });
    then([&] {
        EXPECT_EQ(log, (std::vector<std::string> { "first cancel" }));
        EXPECT_TRUE(first->isHidden());
        EXPECT_FALSE(second->isHidden());
        EXPECT_EQ(frontWindow(), second);
        tapDone()();
    });
    showLogged("first");
    EXPECT_EQ(log, (std::vector<std::string> { "first cancel", "second done", "second returned", "first returned" }));
    EXPECT_TRUE(second->isHidden());
}

} // namespace
