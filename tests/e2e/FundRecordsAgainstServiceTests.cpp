/*
 * Runs the fund-records screen against the demo service as the logged-in demo user. SetUp starts
 * the service, logs in, shows MMMoneyListViewController over a plain origin screen and pumps once.
 * The test drives the screen with taps and pull-ups of the refresh footer, and waitForRows waits
 * for each page to arrive. It then checks row counts, the period totals, a withdrawal detail and a
 * range picked in the date window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewModel.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

class FundRecordsAgainstServiceTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EndToEndTestCase::SetUp());
        ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
        auto origin = std::make_shared<UIViewController>();
        showScreen(origin);
        screen = std::make_shared<MMMoneyListViewController>();
        origin->show(screen, nullptr);
        pump();
    }

    // at() throws on a bad tab index; the test uses tab 0 for 全部, 3 for 购买 and 2 for 提现.
    MMMoneyListTableView& list(int tab) { return *screen->scrollView->tables.at(tab); }

    // Waits until the list holds `rows` rows and has stopped loading.
    bool waitForRows(int tab, int rows)
    {
        // Also requiring an idle footer keeps a count reached mid-load from ending the wait; after
        // pullUp(0) at 10 rows, for example, it waits for 20 with loading done.
        return waitUntil([&] { return list(tab).numberOfRowsInSection(0) == rows && !list(tab).refreshFooter()->isRefreshing(); },
            replyTimeout);
    }

    void pullUp(int tab)
    {
        // Starts the footer's refresh as a user's pull-up would, and the pump lets the next page's
        // request go out.
        list(tab).refreshFooter()->beginRefreshing();
        pump();
    }

    std::shared_ptr<MMMoneyListViewController> screen;
};

// Tests the demo user's last month through the app: four pages of records in 全部 and three in
// 购买, the period's totals in the headers, a withdrawal row opening its detail, and a range
// confirmed in the date-range window.
TEST_F(FundRecordsAgainstServiceTests, BrowsesTheDemoUsersRecords)
{
    ASSERT_TRUE(waitForRows(0, 10));
    ASSERT_TRUE(waitUntil([&] { return screen->viewModel->summerC["list"].count() == 4; }, replyTimeout));
    EXPECT_NE(screen->scrollView->summarys[0]->inputLabel.lock()->text(), "总收入:0.00元");
    // Pages come ten rows at a time: 10, 20 and 30, then 4 more for 34. The footer must then
    // report no more data.
    for (int rows : { 20, 30, 34 }) {
        pullUp(0);
        ASSERT_TRUE(waitForRows(0, rows));
    }
    EXPECT_TRUE(list(0).refreshFooter()->isNoMoreData());

    ASSERT_TRUE(driver->tap(*screen->headerView->购买.lock()));
    ASSERT_TRUE(waitForRows(3, 10));
    pullUp(3);
    ASSERT_TRUE(waitForRows(3, 20));
    pullUp(3);
    // The 购买 tab grows 10, 20, then the last 4 for 24.
    ASSERT_TRUE(waitForRows(3, 24));
    EXPECT_TRUE(list(3).refreshFooter()->isNoMoreData());

    ASSERT_TRUE(driver->tap(*screen->headerView->提现.lock()));
    ASSERT_TRUE(waitForRows(2, 2));
    ASSERT_TRUE(driver->tap(*list(2).cellForRowAtIndexPath(IndexPath::forRow(0, 0))));
    pump();
    auto detail = std::dynamic_pointer_cast<MMWDDetailViewController>(topScreen());
    ASSERT_TRUE(detail);
    // The detail opened from a 提现 row carries a trade number starting with TX.
    EXPECT_EQ(detail->viewModel->tradeNo.value().substr(0, 2), "TX");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    ASSERT_TRUE(driver->tap(*screen->rightButton));
    pump();
    ASSERT_TRUE(screen->viewModel->picker);
    ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
    // Confirming the picker sets startTime to ten characters, which marks the new range as
    // applied.
    ASSERT_TRUE(waitUntil([&] { return screen->viewModel->startTime.size() == 10; }, replyTimeout));
    ASSERT_TRUE(waitForRows(2, 2));
    // The summary's time label ends in 天 once it shows the confirmed range.
    ASSERT_TRUE(waitUntil([&] { return screen->scrollView->summarys[0]->timeTLabel.lock()->text().ends_with("天"); },
        replyTimeout));
}

} // namespace
