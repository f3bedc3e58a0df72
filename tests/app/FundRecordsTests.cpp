#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/MoneyList/MMSummaryView.h"
#include "app/Class/Alert/MoneyList/MMSummaryWindow.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "tests/app/FundRecordsTestCase.h"

namespace {

class FundRecordsTests : public FundRecordsTestCase { };

// Tests opening: one summary request whose address carries the empty range and history 0 and
// whose body says history 1, one request for page 1 of 全部, the rows on screen and "一个月" in
// every header; 全部 is the selected tab.
TEST_F(FundRecordsTests, OpeningAsksForTheSummaryAndTheFirstList)
{
    auto screen = openFundRecords();
    EXPECT_EQ(navigationTitles().back(), "资金明细");
    auto right = screen->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(right);
    EXPECT_EQ(right->customView(), screen->rightButton);
    EXPECT_EQ(screen->rightButton->imageForState(UIControlState::Normal), UIImage::named("me-filert"));

    const auto summaries = server.requestsTo(summaryPath);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].rawQuery, "startTime=&endTime=&isHistory=0");
    EXPECT_EQ(summaries[0].formValue("startTime"), "");
    EXPECT_EQ(summaries[0].formValue("endTime"), "");
    EXPECT_EQ(summaries[0].formValue("isHistory"), "1");

    const auto lists = server.requestsTo(listPath);
    ASSERT_EQ(lists.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected {
        { "isHistory", "0" }, { "accountType", "-1" }, { "endTime", "" }, { "startTime", "" }, { "pageIndex", "1" },
        { "pageSize", "10" },
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(lists[0].formValue(key), value) << key;
    EXPECT_EQ(list(*screen, 0).numberOfRowsInSection(0), 10);
    EXPECT_TRUE(list(*screen, 0).isload);
    EXPECT_FALSE(list(*screen, 1).isload);
    EXPECT_FALSE(screen->headerView->全部.lock()->isEnabled());
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(text(header(*screen, tab).timeTLabel), "一个月");
}

// Tests the summary in the five headers: 全部 both totals and the list button, 充值 and 出售 the
// income, 提现 and 购买 the expense; amounts are exact (half a cent shows as 0.01).
TEST_F(FundRecordsTests, SummaryFillsTheHeadersByTab)
{
    struct Case {
        JSON income;
        JSON pay;
        const char* incomeText;
        const char* payText;
    };
    const Case cases[] = {
        { 1200, 35.5, "总收入:1200.00元", "总支出:35.50元" },
        { 0.005, "1234.565", "总收入:0.01元", "总支出:1234.57元" },
        { JSON(), JSON(), "总收入:0.00元", "总支出:0.00元" },
    };
    for (const auto& totals : cases) {
        SCOPED_TRACE(totals.incomeText);
        JSON data = JSON::object();
        data.set("sumIncome", totals.income);
        data.set("sumPay", totals.pay);
        summaryReply = StubReply::json(CanonicalReplies::okEnvelope(data));
        auto screen = openFundRecords();
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(tab);
            const auto& shown = header(*screen, tab);
            const bool expense = tab == 2 || tab == 3;
            EXPECT_EQ(text(shown.inputLabel), expense ? totals.payText : totals.incomeText);
            EXPECT_EQ(text(shown.outputLabel), totals.payText);
            EXPECT_EQ(shown.outputLabel.lock()->isHidden(), tab != 0);
            EXPECT_EQ(shown.listButton.lock()->isHidden(), tab != 0);
        }
    }
}

// Tests a failed summary: its message as a toast, the headers keep their texts and the list
// button opens nothing.
TEST_F(FundRecordsTests, FailedSummaryShowsItsMessage)
{
    summaryReply = StubReply::json(CanonicalReplies::failureEnvelope(7, "统计失败"));
    auto screen = openFundRecords();
    EXPECT_EQ(visibleToastText(), "统计失败");
    EXPECT_EQ(text(header(*screen, 0).inputLabel), "总收入:0.00元");
    advance(2);
    ASSERT_TRUE(driver->tap(*header(*screen, 0).listButton.lock()));
    EXPECT_FALSE(screen->viewModel->summerWindow);
    EXPECT_FALSE(driver->find<MMSummaryWindow>());
}

// Tests the list button: it opens the totals by kind, and the window is dropped when it closes.
TEST_F(FundRecordsTests, ListButtonOpensTheTotalsByKind)
{
    auto screen = openFundRecords();
    ASSERT_TRUE(driver->tap(*header(*screen, 0).listButton.lock()));
    pump();
    auto window = screen->viewModel->summerWindow;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tableView->numberOfRowsInSection(0), 2);
    driver->tap(CGPoint { 100, 600 });
    EXPECT_FALSE(screen->viewModel->summerWindow);
}

// Tests tabs: a tab loads the first time it is shown and keeps its rows when shown again; the
// menu marks the selected tab; selectButton selects without emitting.
TEST_F(FundRecordsTests, TabsLoadOnceWhenFirstShown)
{
    auto screen = openFundRecords();
    tapTab(screen->headerView->提现);
    EXPECT_EQ(screen->viewModel->index, 2);
    EXPECT_EQ(screen->scrollView->contentOffset().x, 2 * 375);
    EXPECT_FALSE(screen->headerView->提现.lock()->isEnabled());
    EXPECT_TRUE(screen->headerView->全部.lock()->isEnabled());
    EXPECT_EQ(listRequests("1").size(), 1u);
    EXPECT_EQ(list(*screen, 2).numberOfRowsInSection(0), 2);

    tapTab(screen->headerView->全部);
    tapTab(screen->headerView->提现);
    EXPECT_EQ(listRequests("-1").size(), 1u);
    EXPECT_EQ(listRequests("1").size(), 1u);

    int emitted = 0;
    auto subscription = screen->headerView->selectedSignal.subscribe([&](const int&) { ++emitted; });
    screen->headerView->selectButton(4);
    EXPECT_FALSE(screen->headerView->出售.lock()->isEnabled());
    EXPECT_TRUE(screen->headerView->提现.lock()->isEnabled());
    EXPECT_EQ(emitted, 0);
    subscription.dispose();
}

// Tests swipes against menu taps: swiping to 充值, tapping 全部 and swiping to 充值 again leaves the
// menu, the selected tab and the page in agreement on 充值.
TEST_F(FundRecordsTests, SwipesAndMenuTapsAgreeOnTheTab)
{
    auto screen = openFundRecords();
    auto& pager = *screen->scrollView;
    ASSERT_TRUE(driver->swipe(pager, UISwipeGestureRecognizerDirectionLeft));
    pump();
    EXPECT_EQ(pager.contentOffset().x, 375);
    EXPECT_EQ(screen->viewModel->index, 1);
    EXPECT_FALSE(screen->headerView->充值.lock()->isEnabled());
    EXPECT_EQ(listRequests("0").size(), 1u);

    tapTab(screen->headerView->全部);
    EXPECT_EQ(pager.contentOffset().x, 0);
    ASSERT_TRUE(driver->swipe(pager, UISwipeGestureRecognizerDirectionLeft));
    pump();
    EXPECT_EQ(pager.contentOffset().x, 375);
    EXPECT_EQ(screen->viewModel->index, 1);
    EXPECT_FALSE(screen->headerView->充值.lock()->isEnabled());
    EXPECT_TRUE(screen->headerView->全部.lock()->isEnabled());
    EXPECT_EQ(listRequests("0").size(), 1u);
}

// Tests paging of each tab on its own: pages append, the footer offers more until the last page,
// and another tab starts at its own page 1.
TEST_F(FundRecordsTests, EachTabPagesOnItsOwn)
{
    kinds["2"] = { 2, 10 };
    auto screen = openFundRecords();
    auto& all = list(*screen, 0);
    EXPECT_FALSE(all.refreshFooter()->isNoMoreData());
    pullUp(all);
    EXPECT_EQ(all.numberOfRowsInSection(0), 20);
    EXPECT_EQ(listRequests("-1").back().formValue("pageIndex"), "2");

    tapTab(screen->headerView->购买);
    auto& bought = list(*screen, 3);
    EXPECT_EQ(listRequests("2").back().formValue("pageIndex"), "1");
    pullUp(bought);
    EXPECT_EQ(bought.numberOfRowsInSection(0), 20);
    EXPECT_TRUE(bought.refreshFooter()->isNoMoreData());

    pullUp(all);
    EXPECT_EQ(all.numberOfRowsInSection(0), 30);
    EXPECT_EQ(listRequests("-1").back().formValue("pageIndex"), "3");
    EXPECT_TRUE(all.refreshFooter()->isNoMoreData());
}

// Tests failures: a failed later page keeps the rows and is asked for again by the next pull-up;
// a failed first page empties the list with "下拉重试"; an empty first page shows "暂无资金信息".
TEST_F(FundRecordsTests, FailedAndEmptyPages)
{
    failing.insert({ "-1", 2 });
    auto screen = openFundRecords();
    auto& all = list(*screen, 0);
    pullUp(all);
    EXPECT_EQ(all.numberOfRowsInSection(0), 10);
    EXPECT_TRUE(all.nodata->isHidden());
    EXPECT_FALSE(all.refreshFooter()->isRefreshing());
    EXPECT_EQ(all.page(), 1);
    failing.clear();
    pullUp(all);
    EXPECT_EQ(listRequests("-1").back().formValue("pageIndex"), "2");
    EXPECT_EQ(all.numberOfRowsInSection(0), 20);

    failing.insert({ "-1", 1 });
    all.refreshHeader()->beginRefreshing();
    pump();
    EXPECT_EQ(all.numberOfRowsInSection(0), 0);
    EXPECT_FALSE(all.nodata->isHidden());
    EXPECT_EQ(all.nodata->titleLabel->text(), "下拉重试");
    EXPECT_FALSE(visibleToastText());

    tapTab(screen->headerView->出售);
    auto& sold = list(*screen, 4);
    EXPECT_FALSE(sold.nodata->isHidden());
    EXPECT_EQ(sold.nodata->titleLabel->text(), "暂无资金信息");
    EXPECT_EQ(sold.nodata->imageView->image(), UIImage::named("nodata"));
    EXPECT_TRUE(sold.nodata->button->isHidden());
}

// Tests a row: its texts, the exact signed amount, the colour by status (a reused cell of another
// status goes back to green) and an order number that is not a text.
TEST_F(FundRecordsTests, RowsShowTheirRecordInItsColour)
{
    auto screen = openFundRecords();
    auto& table = list(*screen, 0);
    auto cell = std::dynamic_pointer_cast<KSMMFundsListTableViewCell>(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(text(cell->orderNumberLabel), "FR0");
    EXPECT_EQ(text(cell->timeLabel), "2018-02-01 10:00:00");
    EXPECT_EQ(text(cell->statusLabel), "类型-1");
    EXPECT_EQ(text(cell->statusNameLabel), "成功");

    struct Case {
        JSON sign;
        JSON money;
        JSON colour;
        const char* shown;
        UIColor expected;
    };
    const Case cases[] = {
        { "-", 100, 2, "-100.00元", kExpenseOrangeColor() },
        { "+", 12.5, 1, "+12.50元", kIncomeGreenColor() },
        { "-", "0.005", 0, "-0.01元", kTextLightColor() },
        { JSON(), JSON(), JSON(), "0.00元", kTextLightColor() },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown);
        JSON record = FundRecordsTestCase::fundRecord("-1", 1);
        record.set("moneyOperateStr", row.sign);
        record.set("money", row.money);
        record.set("colorStatus", row.colour);
        cell->model = record;
        cell->applyModel();
        EXPECT_EQ(text(cell->moneyLabel), row.shown);
        EXPECT_EQ(cell->moneyLabel.lock()->textColor(), row.expected);
    }

    cell->prepareForReuse();
    JSON unusual = FundRecordsTestCase::fundRecord("-1", 1);
    unusual.set("colorStatus", 5);
    unusual.set("orderNo", 61001);
    cell->model = unusual;
    cell->applyModel();
    EXPECT_EQ(cell->moneyLabel.lock()->textColor(), kIncomeGreenColor());
    EXPECT_EQ(text(cell->orderNumberLabel), "");
}

// Tests a confirmed range: the summary and the selected list are asked again with it (the
// summary's address still says history 0 and its body 1, the list sends the window's flag), the
// headers show the day count, and every other tab reloads with it when next shown.
TEST_F(FundRecordsTests, ConfirmedRangeReloadsWithIt)
{
    auto screen = openFundRecords();
    tapTab(screen->headerView->提现);
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    pump();
    auto window = screen->viewModel->picker;
    ASSERT_TRUE(window);
    choosePreset(*window, "半年前");
    ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
    pump();
    EXPECT_FALSE(screen->viewModel->picker);

    const auto summary = server.requestsTo(summaryPath).back();
    EXPECT_EQ(summary.rawQuery, "startTime=2017-02-05&endTime=2017-08-05&isHistory=0");
    EXPECT_EQ(summary.formValue("isHistory"), "1");
    const auto withdrawals = listRequests("1");
    ASSERT_EQ(withdrawals.size(), 2u);
    EXPECT_EQ(withdrawals[1].formValue("startTime"), "2017-02-05");
    EXPECT_EQ(withdrawals[1].formValue("endTime"), "2017-08-05");
    EXPECT_EQ(withdrawals[1].formValue("isHistory"), "1");
    EXPECT_EQ(withdrawals[1].formValue("pageIndex"), "1");
    EXPECT_EQ(text(header(*screen, 0).timeTLabel), "181天");

    tapTab(screen->headerView->全部);
    const auto all = listRequests("-1");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].formValue("startTime"), "2017-02-05");
    EXPECT_EQ(all[1].formValue("isHistory"), "1");
}

// Tests that a cancelled window changes nothing and is dropped.
TEST_F(FundRecordsTests, CancelledRangeChangesNothing)
{
    auto screen = openFundRecords();
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    ASSERT_TRUE(driver->tap(*driver->findByText("取消")));
    pump();
    EXPECT_FALSE(screen->viewModel->picker);
    EXPECT_EQ(server.requestsTo(summaryPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(listPath).size(), 1u);
}

// Tests stale replies: a list reply and a summary reply to requests made before a new range
// arrive after the new ones and are dropped.
TEST_F(FundRecordsTests, RepliesToAnOlderRangeAreDropped)
{
    heldStart = "";
    summaryReply = summaryReply.after(5);
    auto screen = openFundRecords();
    auto& all = list(*screen, 0);
    EXPECT_TRUE(all.refreshHeader()->isRefreshing());

    server.route(summaryPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "sumIncome", 9 } }))));
    kinds["-1"] = { 1, 4 };
    screen->viewModel->applyRange("2018-01-01", "2018-01-31", "30天", 0);
    pump();
    EXPECT_EQ(all.numberOfRowsInSection(0), 4);
    EXPECT_EQ(text(header(*screen, 0).inputLabel), "总收入:9.00元");

    kinds["-1"] = { 3, 10 };
    advance(6);
    EXPECT_EQ(all.numberOfRowsInSection(0), 4);
    EXPECT_EQ(text(header(*screen, 0).inputLabel), "总收入:9.00元");
    EXPECT_FALSE(all.refreshHeader()->isRefreshing());
}

// Tests the withdrawal rows: a tap opens the withdrawal detail with the row's trade number, and
// its reload closure reloads the 提现 list from page 1; rows of other tabs open nothing.
TEST_F(FundRecordsTests, WithdrawalRowsOpenTheirDetail)
{
    auto screen = openFundRecords();
    ASSERT_TRUE(driver->tap(*list(*screen, 0).cellForRowAtIndexPath(IndexPath::forRow(0, 0))));
    pump();
    EXPECT_EQ(navigationStack().back(), screen);

    tapTab(screen->headerView->提现);
    ASSERT_TRUE(driver->tap(*list(*screen, 2).cellForRowAtIndexPath(IndexPath::forRow(1, 0))));
    pump();
    auto detail = std::dynamic_pointer_cast<MMWDDetailViewController>(topScreen());
    ASSERT_TRUE(detail);
    EXPECT_EQ(navigationTitles().back(), "提现详情");
    EXPECT_EQ(detail->viewModel->tradeNo.value(), "TX1");

    ASSERT_TRUE(detail->viewModel->reloadCallBack);
    detail->viewModel->reloadCallBack();
    pump();
    const auto withdrawals = listRequests("1");
    ASSERT_EQ(withdrawals.size(), 2u);
    EXPECT_EQ(withdrawals[1].formValue("pageIndex"), "1");
}

// Tests that the screen, its model and its lists are freed once popped, windows opened included.
TEST_F(FundRecordsTests, PoppedScreenIsFreed)
{
    std::weak_ptr<MMMoneyListViewController> weakScreen;
    std::weak_ptr<MMMoneyListViewModel> weakModel;
    std::weak_ptr<MMMoneyListTableView> weakList;
    {
        auto screen = openFundRecords();
        ASSERT_TRUE(driver->tap(*header(*screen, 0).listButton.lock()));
        driver->tap(CGPoint { 100, 600 });
        tapTab(screen->headerView->提现);
        weakScreen = screen;
        weakModel = screen->viewModel;
        weakList = screen->scrollView->tables[2];
        visibleNavigationController()->popViewControllerAnimated(false);
        pump();
    }
    advance(1);
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakModel.expired());
    EXPECT_TRUE(weakList.expired());
}

} // namespace
