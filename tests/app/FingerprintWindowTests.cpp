#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/Class/Alert/TouchId/MMTouchIdView.h"
#include "app/Class/Alert/TouchId/MMTouchIdWindow.h"
#include "app/Expand/FingerprintCheck.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "tests/support/AppHarness.h"

namespace {

using Outcome = std::pair<bool, bool>;

class FingerprintWindowTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        driver->makeKeyWindow();
    }

    std::shared_ptr<MMTouchIdWindow> makeWindow()
    {
        auto window = UIView::make<MMTouchIdWindow>(UIScreen::main().bounds());
        window->callBack = [this](bool ok, bool useCode) { outcomes.push_back({ ok, useCode }); };
        driver->layout();
        return window;
    }

    std::vector<Outcome> outcomes;
};

// Tests the outcome of each event at the window: which close it and what the caller hears.
TEST_F(FingerprintWindowTests, OutcomeOfEachEvent)
{
    struct Case {
        const char* event;
        std::function<void(HeadlessDriver&, MMTouchIdWindow&)> act;
        std::optional<Outcome> outcome;
    };
    const Case cases[] {
        { "verified", [](HeadlessDriver&, MMTouchIdWindow& window) { window.finishVerification(true, false, false); }, Outcome { true, false } },
        { "prompt cancelled by the user", [](HeadlessDriver&, MMTouchIdWindow& window) { window.finishVerification(false, true, false); }, std::nullopt },
        { "other failure", [](HeadlessDriver&, MMTouchIdWindow& window) { window.finishVerification(false, false, true); }, Outcome { false, true } },
        { "cancel button", [](HeadlessDriver& driver, MMTouchIdWindow& window) { driver.tap(*window.touchIdView->cancelButton.lock()); }, Outcome { false, false } },
        { "code button", [](HeadlessDriver& driver, MMTouchIdWindow& window) { driver.tap(*window.touchIdView->statusButton.lock()); }, Outcome { false, true } },
        { "tap on the dimmed area", [](HeadlessDriver& driver, MMTouchIdWindow&) { driver.tap(CGPoint { 20, 40 }); }, Outcome { false, false } },
        { "tap inside the panel", [](HeadlessDriver& driver, MMTouchIdWindow& window) {
             const CGRect panel = window.touchIdView->frame();
             driver.tap(CGPoint { panel.minX() + 5, panel.minY() + 5 });
         }, std::nullopt },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.event);
        outcomes.clear();
        auto window = makeWindow();
        testCase.act(*driver, *window);
        EXPECT_EQ(window->isHidden(), testCase.outcome.has_value());
        if (testCase.outcome)
            EXPECT_EQ(outcomes, (std::vector<Outcome> { *testCase.outcome }));
        else
            EXPECT_TRUE(outcomes.empty());
        window->setHidden(true);
    }
}

// Tests that the fingerprint button starts a new system prompt while the window stays, and that
// the new prompt's outcome closes it.
TEST_F(FingerprintWindowTests, FingerprintButtonTriesAgain)
{
    auto window = makeWindow();
    sdks->fingerprint->queueResults({ FingerprintErrorUserCancel, FingerprintErrorNone });
    window->showTouchId();
    ASSERT_TRUE(waitUntil([&] { return sdks->log->callsStartingWith("fingerprint.evaluate").size() == 1; }));
    pump();
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(outcomes.empty());

    EXPECT_TRUE(driver->tap(*window->touchIdView->touchIdButton.lock()));
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, (std::vector<Outcome> { { true, false } }));
    EXPECT_EQ(sdks->log->callsStartingWith("fingerprint.evaluate").size(), 2u);
}

// Tests the caller's wait: closing ends the caller's nested run, and the outcome is heard inside
// it, before the run returns; without a callback the wait still ends.
TEST_F(FingerprintWindowTests, ClosingEndsTheCallersWait)
{
    for (const bool withCallBack : { true, false }) {
        SCOPED_TRACE(withCallBack);
        auto window = makeWindow();
        if (!withCallBack)
            window->callBack = nullptr;
        bool heardInsideTheWait = false;
        if (withCallBack)
            window->callBack = [&](bool, bool) { heardInsideTheWait = RunLoop::nestingDepth() > 0; };
        RunLoop::setIdleInNestedRunHandler([&] {
            window->cancel();
            return true;
        });
        window->runloop.run();
        RunLoop::setIdleInNestedRunHandler({});
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(heardInsideTheWait, withCallBack);
    }
}

// Tests that an outcome arriving after the window closed is dropped: no second outcome, and a
// later wait of another window is not ended by it.
TEST_F(FingerprintWindowTests, LateOutcomeIsDropped)
{
    auto window = makeWindow();
    window->cancel();
    bool otherWaitEnded = false;
    bool lateOutcomeDelivered = false;
    bool stillWaitingAfterIt = false;
    RunLoop::setIdleInNestedRunHandler([&] {
        if (lateOutcomeDelivered) {
            // The other wait is still on: the late outcome stopped nothing. End it here.
            stillWaitingAfterIt = true;
            CFRunLoopStop(CFRunLoopGetCurrent());
            return true;
        }
        window->finishVerification(true, false, false);
        window->finishVerification(false, false, true);
        lateOutcomeDelivered = true;
        return true;
    });
    DispatchQueue::main().async([&] {
        CFRunLoopRun();
        otherWaitEnded = true;
    });
    pump();
    RunLoop::setIdleInNestedRunHandler({});
    EXPECT_TRUE(otherWaitEnded);
    EXPECT_TRUE(stillWaitingAfterIt);
    EXPECT_EQ(outcomes, (std::vector<Outcome> { { false, false } }));
}

} // namespace
