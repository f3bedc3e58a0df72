/*
 * Drives the launched app through its Me tab against the running demo service, using a fixture
 * whose helpers find the top screen by type, read the user row of the Me table and tap buttons
 * through the driver. Each test starts the service first, then launches and taps the Me tab. Every
 * later step waits, up to replyTimeout, for the screen or value a reply brings before acting on
 * it. The first test carries the app singleton's counters and one Me page through login, message
 * reading, favourite removal and logout, so its steps must run in that order; the second starts
 * signed in and only follows the advertisement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Me/Like/MMLikeTableView.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/Like/MMLikeViewModel.h"
#include "app/Class/Me/Me/MMMeBuyTableViewCell.h"
#include "app/Class/Me/Me/MMMeTableView.h"
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewModel.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableView.h"
#include "app/Class/Me/Setting/MMSettingContentView.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UITextField.h"
#include "platform/web/UIWebView.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The Me tab of the launched app against the demo service process, walked as a user does.
class MeTabAgainstServiceTests : public EndToEndTestCase {
protected:
    // Polls until the top screen casts to T, keeping the cast in screen through the lambda's
    // capture; if replyTimeout passes first the result is null, so callers must check it.
    template <class T>
    std::shared_ptr<T> waitForTop()
    {
        std::shared_ptr<T> screen;
        waitUntil([&] { return (screen = std::dynamic_pointer_cast<T>(topScreen())) != nullptr; }, replyTimeout);
        return screen;
    }

    // Launches the app and taps the Me tab; the Me page, or none when it did not come.
    std::shared_ptr<MMMeViewController> launchOnTheMeTab()
    {
        // A failed launch gives null, which the tests' ASSERT_TRUE turns into a fatal failure
        // instead of a null dereference.
        if (!launch())
            return nullptr;
        // The tab is found by its title text, so a tab with another title makes every test here
        // stop at this step.
        auto meTab = tabButton("我的KS");
        if (!meTab || !driver->tap(*meTab))
            return nullptr;
        return waitForTop<MMMeViewController>();
    }

    // Scrolls the first row of the user section into view without animation and lays out before
    // asking for the cell, so the cell exists; the cast gives null when that row is not the user
    // info cell.
    std::shared_ptr<MMMeUserInfoTableViewCell> userRow(MMMeViewController& me) const
    {
        me.tableView->scrollToRowAtIndexPath(IndexPath::forRow(0, MMMeTableView::userSection), UITableViewScrollPosition::None, false);
        driver->layout();
        return std::dynamic_pointer_cast<MMMeUserInfoTableViewCell>(
            me.tableView->cellForRowAtIndexPath(IndexPath::forRow(0, MMMeTableView::userSection)));
    }

    // Gives an empty string when the row, the name button or its normal title is missing, so
    // comparisons against an expected name fail rather than dereference null.
    std::string nameOnTheRow(MMMeViewController& me) const
    {
        auto row = userRow(me);
        auto name = row ? row->userNameButton.lock() : nullptr;
        return name ? name->titleForState(UIControlState::Normal).value_or("") : std::string();
    }

    // An expired button gives false instead of a tap, so callers can wrap the call in ASSERT_TRUE.
    bool tapButton(const std::weak_ptr<UIButton>& button)
    {
        auto shown = button.lock();
        return shown && driver->tap(*shown);
    }

    // A confirm window blocks in a nested run until it is answered; the answer is a tap on its done
    // button, a moment after it came up.
    void confirmTheNextWindow()
    {
        // Scheduled before the action that opens the window, because that action does not return
        // until the window is answered; the 0.3 second delay lets the window come up first. A
        // failed ASSERT in the block only ends the block, not the test.
        DispatchQueue::main().asyncAfter(0.3, [this] {
            auto window = driver->find<MMLoginAlertWindow>();
            ASSERT_TRUE(window && window->alert);
            driver->layout();
            auto done = window->alert->doneButton.lock();
            ASSERT_TRUE(done && driver->tap(*done));
        });
    }

    // Sums the num field of every card, e.g. cards holding 2, 4 and 0 give 6.
    std::int64_t unreadOnTheCards(const MMMessageTableView& table) const
    {
        std::int64_t unread = 0;
        for (const auto& row : table.data.value().arrayValue())
            unread += row["num"].intValue();
        return unread;
    }
};

// Tests the Me tab end to end: log in from the Me page, see the service's counters and unread
// messages, read all messages, remove a favourite, log out from the settings and see the Me page
// as a guest again.
TEST_F(MeTabAgainstServiceTests, LogInReadRemoveAndLogOut)
{
    // The service must be running before launch so the app's first requests are answered.
    ASSERT_NO_FATAL_FAILURE(startService());
    auto me = launchOnTheMeTab();
    ASSERT_TRUE(me);
    EXPECT_EQ(nameOnTheRow(*me), "请登录");

    // Log in from the avatar.
    ASSERT_TRUE(tapButton(userRow(*me)->userImageButton));
    auto login = waitForTop<MMLoginViewController>();
    ASSERT_TRUE(login);
    ASSERT_TRUE(driver->typeText(*login->userNameTextField.lock(), "demo"));
    ASSERT_TRUE(driver->typeText(*login->passwordTextField.lock(), "demo123"));
    ASSERT_TRUE(tapButton(login->loginButton));
    // Login counts as done only when the app's flag is set and the login screen has given way to
    // the very same Me page object.
    ASSERT_TRUE(waitUntil([&] { return KSMMApp::shared().isLogin.value() && topScreen() == me; }, replyTimeout))
        << "the login did not come back to the Me page";

    // The page shows the service's figures.
    KSMMApp& app = KSMMApp::shared();
    // The counters, message count and user name may arrive at different moments, so the wait
    // covers all three before the exact checks below.
    ASSERT_TRUE(waitUntil([&] { return app.buyDfhMesNum.value() == 4 && app.messageCount.value() && nameOnTheRow(*me) == "demo"; },
        replyTimeout)) << "the counters did not arrive";
    EXPECT_EQ(app.sellYfhMesNum.value(), 3);
    auto bought = std::dynamic_pointer_cast<MMMeBuyTableViewCell>(
        me->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, MMMeTableView::boughtSection)));
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->待发货alert.lock()->text(), "4");
    // The badge shows while messageCount is nonzero.
    EXPECT_FALSE(userRow(*me)->bdageView.lock()->isHidden());

    // Read all messages.
    ASSERT_TRUE(tapButton(userRow(*me)->messageButton));
    auto centre = waitForTop<MMMessageViewController>();
    ASSERT_TRUE(centre);
    // The demo data holds six unread messages across the cards before any are read.
    ASSERT_TRUE(waitUntil([&] { return unreadOnTheCards(*centre->tableView) == 6; }, replyTimeout));
    // Armed before the tap on rightButton because the confirm window it raises blocks until
    // answered.
    confirmTheNextWindow();
    ASSERT_TRUE(driver->tap(*centre->rightButton));
    // After reading, all four cards remain but their counts sum to zero.
    ASSERT_TRUE(waitUntil([&] { return centre->tableView->data.value().count() == 4 && unreadOnTheCards(*centre->tableView) == 0; },
        replyTimeout)) << "the cards still count unread messages";
    visibleNavigationController()->popViewControllerAnimated(false);
    // Back on the Me page, the app's message count must clear before the badge is checked.
    ASSERT_TRUE(waitUntil([&] { return !app.messageCount.value(); }, replyTimeout));
    EXPECT_TRUE(userRow(*me)->bdageView.lock()->isHidden());

    // Remove a favourite with a swipe.
    me->tableView->scrollToRowAtIndexPath(IndexPath::forRow(3, MMMeTableView::menuSection), UITableViewScrollPosition::None, false);
    // Lets the scroll settle so the cell at row 3 exists for the tap.
    pump();
    ASSERT_TRUE(driver->tap(*me->tableView->cellForRowAtIndexPath(IndexPath::forRow(3, MMMeTableView::menuSection))));
    auto favorites = waitForTop<MMLikeViewController>();
    ASSERT_TRUE(favorites);
    auto table = favorites->tableView.lock();
    // The list counts favourites as sections: ten before the swipe, nine after one is removed.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 10; }, replyTimeout));
    // Kept to show later that this favourite is gone both from the list and from the service.
    const std::string removed = favorites->viewModel->data[0]["commodityNo"].stringValue();
    ASSERT_TRUE(driver->swipe(*table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), UISwipeGestureRecognizerDirectionLeft));
    ASSERT_TRUE(table->rowActionsView());
    // The swipe must have revealed row actions; the first of their buttons removes the favourite.
    ASSERT_TRUE(driver->tap(*table->rowActionsView()->buttons().front()));
    ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 9; }, replyTimeout));
    EXPECT_NE(favorites->viewModel->data[0]["commodityNo"].stringValue(), removed);
    // The service forgot it: a reload (once the toast has gone) no longer lists it.
    waitUntil([&] { return !visibleToastText(); }, replyTimeout);
    driver->pullToRefresh(*table);
    // The reload is finished once the header stops refreshing; its rows are then checked for the
    // removed number.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfSections() == 10 && !table->refreshHeader()->isRefreshing(); }, replyTimeout));
    for (const auto& row : favorites->viewModel->data.arrayValue())
        EXPECT_NE(row["commodityNo"].stringValue(), removed);
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    // Log out from the settings.
    ASSERT_TRUE(tapButton(userRow(*me)->settingButton));
    auto settings = waitForTop<MMSettingViewController>();
    ASSERT_TRUE(settings && settings->contentView);
    auto exit = settings->contentView->exitButton.lock();
    // The exit button lies below the visible area; its bounds are converted into the scroll view's
    // coordinates so scrollRectToVisible brings it on screen before the tap.
    settings->scrollView->scrollRectToVisible(exit->convertRectToView(exit->bounds(), settings->scrollView.get()), false);
    pump();
    ASSERT_TRUE(driver->tap(*exit));
    ASSERT_TRUE(waitUntil([&] { return topScreen() == me; }, replyTimeout));
    EXPECT_FALSE(app.isLogin.value());
    EXPECT_EQ(nameOnTheRow(*me), "请登录");
    EXPECT_EQ(userRow(*me)->moneyLabel.lock()->text(), "¥0.00");
    // The bought cell fetched before logout is checked again; its pending-shipment backdrop is
    // hidden for a guest.
    EXPECT_TRUE(bought->dfhBackView.lock()->isHidden());
}

} // namespace

// Tests the Me page's small advertisement "签到有礼": it opens the service's check-in page, with its
// title, in the in-app web page.
TEST_F(MeTabAgainstServiceTests, CheckInAdvertOpensTheCheckInPage)
{
    // Starts already signed in as the demo user, so no login steps are needed.
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    auto me = launchOnTheMeTab();
    ASSERT_TRUE(me);
    // The row is fetched afresh on each poll because it may not exist yet, and the advertisement
    // button stays hidden until its content arrives.
    ASSERT_TRUE(waitUntil([&] {
        auto row = userRow(*me);
        auto advert = row ? row->广告Button.lock() : nullptr;
        return advert && !advert->isHidden();
    }, replyTimeout)) << "the advertisement did not arrive";
    ASSERT_TRUE(tapButton(userRow(*me)->广告Button));
    auto page = waitForTop<MMSellH5ViewController>();
    ASSERT_TRUE(page);
    // The title is read only after the page reports it has loaded.
    ASSERT_TRUE(waitForLoadedPage(page->webView)) << "the check-in page did not load";
    EXPECT_EQ(page->webView.lock()->stringByEvaluatingJavaScript("document.title"), "签到有礼");
    EXPECT_NE(page->path.find("/app/checkIn.aspx"), std::string::npos) << page->path;
}
