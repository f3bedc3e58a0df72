/*
 * Opens each pop-up of the app over a two-screen navigation stack and checks how it answers the
 * desktop back key, a click beside a menu, a busy HUD, and having no way out. The fixture records
 * what each pop-up reports through note() into log, and isShown judges windows and plain views
 * differently. In the table-driven test a case either returns a pop-up that is still up, which the
 * loop closes with the key once loading and toasts are gone, or queues the key with then() before
 * entering its own nested wait, so the key lands inside that wait and the pop-up comes back
 * already closed.
 */
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertWindow.h"
#include "app/Class/Alert/CarAlert/MMCarAlertWindow.h"
#include "app/Class/Alert/MMNavRightMenuWindow.h"
#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Alert/MMProductXYWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListButtonWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Alert/MoneyList/MMSummaryWindow.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditView.h"
#include "app/Class/Alert/TouchId/MMTouchIdWindow.h"
#include "app/Class/Buy/MMProductListFliterAlertWindow.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoInfoWindow.h"
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleWindow.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Class/Sell/MMSearchHistoryWindow.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "tests/app/ConfirmWindowTestCase.h"

#include <any>

namespace {

// Every pop-up of the app over a screen pushed on a stack, closed with the desktop's back key.
class PopUpBackKeyTests : public ConfirmWindowTestCase {
protected:
    // Each test starts from a root screen with a second screen pushed on it without animation; the
    // tests check that the stack still holds these two screens after a pop-up closes.
    void SetUp() override
    {
        ConfirmWindowTestCase::SetUp();
        showScreen(std::make_shared<UIViewController>())->pushViewController(std::make_shared<UIViewController>(), false);
        // Lets the push settle before any pop-up opens over the top screen.
        pump();
    }

    // A pop-up that is a window counts as shown while it is not hidden; any other view counts as
    // shown while it has a window, since such views are never hidden when they close.
    static bool isShown(const UIView& popUp)
    {
        return dynamic_cast<const UIWindow*>(&popUp) ? !popUp.isHidden() : popUp.window() != nullptr;
    }

    // Builds a callback that appends a fixed text to log; each case then compares log with the
    // texts it expects.
    std::function<void()> note(const std::string& text)
    {
        return [this, text] { log.push_back(text); };
    }
};

// Tests that the back key closes each pop-up as its own cancel or close does (what the opener hears
// is what it hears from that path) once it is idle, that the pop-ups that wait in a nested run
// return, and that the screen under them stays.
TEST_F(PopUpBackKeyTests, BackKeyClosesEachPopUpAsItsCancelDoes)
{
    // One row, used as list, area and picture data by several pop-ups.
    const JSON rows = JSON::array({ JSON::object({ { "name", "一区" }, { "phoneNo", "hero01" } }) });
    struct Case {
        const char* popUp;
        // Opens the pop-up; one that waits in a nested run takes the key inside the wait.
        std::function<std::shared_ptr<UIView>()> open;
        // The log expected once the key has closed the pop-up; empty where the cancel path reports
        // nothing to the opener.
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases {
        { "complaint window", [&] { return MMOrderComplainWindow::show(note("accepted"), "D100"); }, {} },
        { "cart quantity window",
            [&] {
                return MMCarAlertWindow::show(1, 5,
                    [this](const JSON& figures) { log.push_back(figures.isNull() ? "unchanged" : "changed"); }, "1", "C1");
            },
            { "unchanged" } },
        { "list picker",
            [&] {
                return MMProductListAlertWindow::show(
                    [this](bool picked, const JSON&) { log.push_back(picked ? "picked" : "none"); }, rows, JSON::null(), true);
            },
            { "none" } },
        { "area and server picker",
            [&] {
                return MMProductListAreaAlertWindow::show(
                    [this](bool, const JSON&, const JSON&, const JSON&) { log.push_back("reported"); }, "0", rows, JSON::null(),
                    JSON::null(), JSON::null(), false, true);
            },
            { "reported" } },
        { "product notes window", [&] { return MMProductXYWindow::show(rows, note("closed")); }, { "closed" } },
        { "product area window", [&] { return MMProductAreaWindow::show(JSON("【一区】"), "区服", note("closed")); }, { "closed" } },
        { "date-range window",
            [&] {
                // Built directly rather than through a show method, so its callback is set on the
                // returned view.
                auto window = UIView::make<MMMoneyListFilterWindow>(UIScreen::main().bounds());
                window->hidCall = note("no range");
                return window;
            },
            { "no range" } },
        { "fund summary", [&] { return MMSummaryWindow::show(JSON::array(), note("hidden")); }, { "hidden" } },
        { "listing edit window",
            [&] {
                auto window = MMReleaseEditView::show("金币", "万", "1", "1", "1", "");
                window->hcallBack = note("closed");
                return window;
            },
            { "closed" } },
        { "fingerprint window",
            [&] {
                auto window = UIView::make<MMTouchIdWindow>(UIScreen::main().bounds());
                window->callBack = [this](bool ok, bool useCode) { log.push_back(ok || useCode ? "went on" : "gave up"); };
                return window;
            },
            { "gave up" } },
        { "verification-code window",
            [&] {
                auto window = MMValidWindow::show(54, 54, "138****0000", "小明", nullptr, true, true, true, true, "D100");
                window->closeCallBack = note("closed");
                return window;
            },
            { "closed" } },
        { "filter sheet",
            [&] {
                return MMProductListFliterAlertWindow::show(
                    [this](bool done, bool, const std::string&, const std::string&, int, int) { log.push_back(done ? "done" : "none"); });
            },
            { "none" } },
        { "bank chooser",
            [&] {
                auto window = KSMMUserIInfoChooseBankView::show("");
                window->hideCallBack = note("hidden");
                return window;
            },
            { "hidden" } },
        { "recent choices over a screen",
            [&] {
                // Its opener takes it off the screen when it reports, as the buy and sell options do.
                auto history = std::make_shared<std::weak_ptr<MMHistoryWindow>>();
                // A weak pointer, filled once showOver has returned, lets the callback reach the
                // window it belongs to without keeping it alive; while it is still empty the lock
                // fails and nothing is removed.
                auto window = MMHistoryWindow::showOver(topScreen()->view().get(), JSON::array(), true,
                    [this, history](bool chosen, const JSON&) {
                        log.push_back(chosen ? "chosen" : "none");
                        if (auto shown = history->lock())
                            shown->removeFromSuperview();
                    });
                *history = window;
                return window;
            },
            { "none" } },
        { "search history window",
            [&] {
                auto window = UIView::make<MMSearchHistoryWindow>(UIScreen::main().bounds());
                window->callBack = [this](bool chosen, const JSON&) { log.push_back(chosen ? "chosen" : "none"); };
                return window;
            },
            { "none" } },
        { "picture viewer",
            [&] {
                auto window = UIView::make<MMProductImageListWindow>(UIScreen::main().bounds());
                window->callBack = note("closed");
                return window;
            },
            { "closed" } },
        { "goods picture browser",
            [&] {
                auto window = MMProductListWindow::show(rows, 0);
                window->hCallBack = note("closed");
                return window;
            },
            { "closed" } },
        { "recharge account window",
            [&] {
                return MMGameRecFillInfoInfoWindow::show(
                    "hero01", rows, [this](const std::string& account) { log.push_back("account '" + account + "'"); });
            },
            { "account ''" } },
        { "game account alert",
            [&] {
                // The key is queued before waitForAnswer starts, so it is pressed inside the
                // nested wait; when the wait returns the window is already closed and the loop
                // presses nothing.
                auto window = UIView::make<MMOrderAccountAlertWindow>(UIScreen::main().bounds());
                window->clickCallBack = note("confirmed");
                then(pressEscape());
                window->waitForAnswer();
                return window;
            },
            {} },
        { "navigation-bar menu",
            [&] {
                // The key is queued before show is called, as for the other pop-ups that wait, so
                // it is handled during show.
                then(pressEscape());
                return MMNavRightMenuWindow::show(
                    [this](bool picked, const std::string&, int) { log.push_back(picked ? "picked" : "none"); },
                    { { { "title", "购物车" }, { "image", "car" } } });
            },
            { "none" } },
        { "order kind menu",
            [&] {
                // The menu is shown first and its callbacks set, then the queued key ends
                // runloop.run(); only the dismiss callback is expected to be heard.
                auto window = MMBuyOrderTitleWindow::show({ "购买的订单", "话费订单", "点卡订单" });
                window->hCallBack = note("dismissed");
                window->sCallBack = [this](const std::string&) { log.push_back("chosen"); };
                then(pressEscape());
                window->runloop.run();
                return window;
            },
            { "dismissed" } },
        { "time-range window",
            [&] {
                // Closing by key reports nothing to the pick callback, so this case expects an
                // empty log.
                then(pressEscape());
                return MMMoneyListButtonWindow::show("一个月", [this](int, const std::string&) { log.push_back("picked"); });
            },
            {} },
        { "goods row menu",
            [&] {
                auto window = MMProductMenuWindow::show(JSON::object({ { "isShowLike", true } }), false, 100, 120);
                window->callBack = [this](int) { log.push_back("acted"); };
                then(pressEscape());
                window->runloop.run();
                return window;
            },
            {} },
    };
    for (const auto& popUp : cases) {
        SCOPED_TRACE(popUp.popUp);
        // Cleared for each case so that only this pop-up's reports are compared with heard.
        log.clear();
        // Pop-ups that wait have already taken the key and closed by the time open returns.
        auto shown = popUp.open();
        ASSERT_TRUE(shown);
        pump();
        // Only a pop-up still up is sent the key here; one already closed inside its wait goes
        // straight to the checks.
        if (isShown(*shown)) {
            // Pop-ups that load as they open (the bank chooser, the server list, the goods
            // records) take no tap until the load has ended and its failure toast has gone.
            ASSERT_TRUE(waitUntil([&] { return !visibleLoadingText(); }));
            // Advancing two seconds lets a failure toast left by the load go before the key is
            // pressed.
            if (visibleToastText())
                advance(2);
            // pressEscape reports whether the key was taken; a shown, idle pop-up must take it.
            EXPECT_TRUE(driver->pressEscape());
        }
        EXPECT_FALSE(isShown(*shown));
        EXPECT_EQ(log, popUp.heard);
        EXPECT_EQ(navigationStack().size(), 2u) << "the screen under the pop-up stays";
    }
}

// Tests the menus' backdrop: a click beside a menu closes it and reaches nothing on the screen
// under it (the menus cover the whole screen, clear).
TEST_F(PopUpBackKeyTests, ClickBesideAMenuClosesItAndGoesNowhereElse)
{
    // A button covering the whole screen under the menus counts every click that gets through
    // them.
    auto behind = UIButton::create(UIScreen::main().bounds());
    topScreen()->view()->addSubview(behind);
    int behindTaps = 0;
    behind->addTarget(UIControlEvents::TouchUpInside, [&] { ++behindTaps; });
    // Lays out first so the tap is routed against current frames, then clicks the fixed point that
    // this test treats as beside each menu.
    const auto clickBeside = [this] {
        driver->layout();
        driver->tap(CGPoint { 100, 330 });
    };
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<UIView>()>>> menus {
        { "navigation-bar menu",
            [&] {
                // Queued before show, so the click lands while the menu is up and waiting.
                then(clickBeside);
                return MMNavRightMenuWindow::show(
                    [](bool, const std::string&, int) {}, { { { "title", "购物车" }, { "image", "car" } } });
            } },
        { "order kind menu",
            [&] {
                auto window = MMBuyOrderTitleWindow::show({ "购买的订单", "话费订单" });
                then(clickBeside);
                window->runloop.run();
                return window;
            } },
        { "time-range window",
            [&] {
                then(clickBeside);
                return MMMoneyListButtonWindow::show("一个月", [](int, const std::string&) {});
            } },
        { "goods row menu",
            [&] {
                auto window = MMProductMenuWindow::show(JSON::object({ { "isShowLike", true } }), false, 100, 120);
                then(clickBeside);
                window->runloop.run();
                return window;
            } },
    };
    // For each menu, the click must close it and leave behindTaps at zero.
    for (const auto& [name, open] : menus) {
        SCOPED_TRACE(name);
        auto menu = open();
        ASSERT_TRUE(menu);
        pump();
        EXPECT_FALSE(isShown(*menu));
        EXPECT_EQ(behindTaps, 0);
    }
    // With no menu left, the same point must reach the button once, which shows the button did
    // cover that point during every click before.
    driver->tap(CGPoint { 100, 330 });
    EXPECT_EQ(behindTaps, 1) << "with the menus gone the screen takes the click";
}

// Tests that a pop-up that waits in a nested run does nothing on the back key while busy (a
// loading HUD over it takes its taps): the wait goes on, and once the HUD is gone the key ends it
// as the cancel button does.
TEST_F(PopUpBackKeyTests, BusyWaitingPopUpKeepsWaiting)
{
    auto window = UIView::make<MMOrderAccountAlertWindow>(UIScreen::main().bounds());
    window->clickCallBack = note("confirmed");
    // The loading HUD over the window takes its taps, and the back key with them.
    showLoading(*window, "请稍等...");
    // The first queued step presses the key while busy: it must be refused and the window stay up;
    // hiding the HUD then frees the second queued key.
    then([&] {
        EXPECT_FALSE(driver->pressEscape());
        EXPECT_FALSE(window->isHidden());
        hideLoading(*window);
    });
    // The second key ends waitForAnswer as the cancel button does, so clickCallBack is never
    // called and log stays empty.
    then(pressEscape());
    window->waitForAnswer();
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(navigationStack().size(), 2u);
}

// Tests that a pop-up that can only close by itself (the registration countdown) holds the back
// key: nothing closes and the screen under it stays.
TEST_F(PopUpBackKeyTests, PopUpWithoutAWayOutHoldsTheKey)
{
    // The countdown window has no cancel or close of its own, so it must refuse the key.
    auto countdown = UIView::make<MMPhoneRegistAlertWindow>(UIScreen::main().bounds());
    pump();
    EXPECT_FALSE(driver->pressEscape());
    EXPECT_FALSE(countdown->isHidden());
    EXPECT_EQ(navigationStack().size(), 2u);
    // Hidden by hand, since the refused key leaves it up.
    countdown->setHidden(true);
}

} // namespace
