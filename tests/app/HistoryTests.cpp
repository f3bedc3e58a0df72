#include <gtest/gtest.h>

#include "app/Class/Sell/MMHistoryBackView.h"
#include "app/Class/Sell/MMHistoryTableViewCell.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Class/Sell/MMSearchHeaderView.h"
#include "app/Class/Sell/MMSearchHistoryWindow.h"
#include "platform/ui/UIScreen.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "tests/app/GoodsBrowsingTestCase.h"

namespace {

class HistoryTests : public GoodsBrowsingTestCase {
protected:
    std::shared_ptr<MMHistoryWindow> open(const JSON& rows, bool isBuy = true)
    {
        auto window = driver->makeKeyWindow();
        overlay = MMHistoryWindow::create(window->bounds(), rows, isBuy, [this](bool chosen, const JSON& row) {
            answers.emplace_back(chosen, row);
        });
        window->addSubview(overlay);
        pump();
        return overlay;
    }
    UITableView& list() { return *overlay->contentView->tableView.lock(); }

    std::shared_ptr<MMHistoryWindow> overlay;
    std::vector<std::pair<bool, JSON>> answers;
};

// Tests that an empty history shows "暂无数据" and one with rows shows them instead.
TEST_F(HistoryTests, EmptyHistoryShowsTheEmptyState)
{
    open(JSON::array());
    EXPECT_FALSE(overlay->noDataView()->isHidden());
    EXPECT_EQ(overlay->noDataView()->titleLabel->text(), "暂无数据");
    open(historyRows());
    EXPECT_TRUE(overlay->noDataView()->isHidden());
    auto cell = std::dynamic_pointer_cast<MMHistoryTableViewCell>(list().cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameNameLabel.lock()->text(), "剑影江湖");
    EXPECT_EQ(cell->gameServiceLabel.lock()->text(), "一区2服");
}

// Tests that a row gives (true, row) while the exit button and the dimmed area give (false, null).
TEST_F(HistoryTests, ChoicesAndDismissalsAreReported)
{
    open(historyRows());
    ASSERT_TRUE(tapRow(list(), 0, 0));
    driver->tap(*overlay->contentView->exitButton.lock());
    driver->tap(CGPoint { 187, 100 });
    driver->tap(CGPoint { 100, 220 + 20 });
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(true, historyRows()[0]));
    EXPECT_EQ(answers[1], std::make_pair(false, JSON::null()));
    EXPECT_EQ(answers[2], std::make_pair(false, JSON::null()));
}

// Tests that deleting sends the row with type 2 (buy) or 1 (sell) and drops it once the server agrees.
TEST_F(HistoryTests, DeletingSendsTheRowAndDropsIt)
{
    routeData(deleteHistoryPath, JSON::null());
    for (const auto& [isBuy, type] : std::vector<std::pair<bool, std::string>> { { true, "2" }, { false, "1" } }) {
        server.clearRequests();
        open(historyRows(), isBuy);
        ASSERT_TRUE(list().performEditAction(IndexPath::forRow(0, 0), 0));
        ASSERT_TRUE(waitForRequests(deleteHistoryPath, 1));
        const auto request = server.requestsTo(deleteHistoryPath).front();
        EXPECT_EQ(request.formValue("type"), type);
        EXPECT_EQ(request.formValue("server"), "10102");
        EXPECT_EQ(request.formValue("commodityType"), "1");
        EXPECT_EQ(request.formValue("businessType"), "1");
        ASSERT_TRUE(waitUntil([&] { return overlay->contentView->datas.count() == 0; }));
        EXPECT_FALSE(overlay->noDataView()->isHidden());
    }
}

// Tests that a failed deletion shows the message on the overlay and keeps the row.
TEST_F(HistoryTests, FailedDeletionKeepsTheRow)
{
    routeFailure(deleteHistoryPath, "删除失败");
    open(historyRows());
    overlay->deleteHistoryGame(historyRows()[0], 0);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("删除失败"); }));
    EXPECT_EQ(overlay->contentView->datas, historyRows());
}

} // namespace

namespace {

using SearchHistoryTests = GoodsBrowsingTestCase;

// Tests the search-history window: visible at the alert level as it is made; a chosen row hides
// it with (true, row); a touch on the dimmed area hides it with (false, null).
TEST_F(SearchHistoryTests, WindowReportsAChoiceOrADismissal)
{
    driver->makeKeyWindow();
    std::vector<std::pair<bool, JSON>> answers;
    auto window = UIView::make<MMSearchHistoryWindow>(UIScreen::main().bounds());
    window->callBack = [&answers](bool chosen, const JSON& row) { answers.emplace_back(chosen, row); };
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
    EXPECT_EQ(window->runloop, CFRunLoopGetCurrent());
    ASSERT_TRUE(window->contentView);
    window->contentView->datas = historyRows();
    window->contentView->tableView.lock()->reloadData();
    pump();
    ASSERT_TRUE(tapRow(*window->contentView->tableView.lock(), 0, 0));
    EXPECT_TRUE(window->isHidden());

    window->setHidden(false);
    pump();
    driver->tap(CGPoint { 187, 60 });
    EXPECT_TRUE(window->isHidden());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(true, historyRows()[0]));
    EXPECT_EQ(answers[1], std::make_pair(false, JSON::null()));
}

// Tests that the header's close button calls cancelIsHistory, and does nothing without it.
TEST_F(SearchHistoryTests, HeaderCloseButton)
{
    auto header = UIView::make<MMSearchHeaderView>(std::string("MMSearchHeaderView"));
    EXPECT_EQ(header->reuseIdentifier(), "MMSearchHeaderView");
    header->exitButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    int closed = 0;
    header->cancelIsHistory = [&closed] { ++closed; };
    header->exitButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(closed, 1);
}

} // namespace
