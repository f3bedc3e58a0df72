#include "ListTestSupport.h"

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIApplication.h"

using namespace ListTestSupport;

namespace {

class RefreshTests : public ListTest {
protected:
    // A 100-row table with a header and a footer that count their action runs.
    std::shared_ptr<UITableView> makeRefreshingTable(RefreshFooter::Kind footerKind = RefreshFooter::Kind::Back, int rows = 100)
    {
        source = std::make_shared<RowsSource>(std::vector<int>{rows});
        auto table = makeTable(source);
        header = RefreshHeader::create([this] { ++headerRuns; });
        footer = footerKind == RefreshFooter::Kind::Back ? RefreshFooter::create([this] { ++footerRuns; })
                                                         : RefreshFooter::createAutomatic([this] { ++footerRuns; });
        table->setRefreshHeader(header);
        table->setRefreshFooter(footer);
        driver.layout();
        return table;
    }

    std::shared_ptr<RowsSource> source;
    std::shared_ptr<RefreshHeader> header;
    std::shared_ptr<RefreshFooter> footer;
    int headerRuns = 0;
    int footerRuns = 0;
};

// Tests that beginning runs the action once on the next main-queue turn, that beginning again
// while refreshing does nothing, and that ending before that turn drops the pending action.
TEST_F(RefreshTests, BeginRunsTheActionOnceOnTheNextTurn)
{
    auto table = makeRefreshingTable();
    header->beginRefreshing();
    EXPECT_TRUE(header->isRefreshing());
    EXPECT_EQ(headerRuns, 0);
    header->beginRefreshing();
    driver.pump();
    EXPECT_EQ(headerRuns, 1);
    header->beginRefreshing();
    driver.pump();
    EXPECT_EQ(headerRuns, 1);

    header->endRefreshing();
    EXPECT_EQ(header->state(), RefreshState::Idle);
    header->beginRefreshing();
    header->endRefreshing();
    driver.pump();
    EXPECT_EQ(headerRuns, 1);
}

// Tests that a header begun by code at the top comes into view, with its text, and goes away
// when refreshing ends.
TEST_F(RefreshTests, HeaderShowsWhileRefreshing)
{
    auto table = makeRefreshingTable();
    EXPECT_EQ(header->title(), "下拉可以刷新");
    header->beginRefreshing();
    EXPECT_EQ(table->contentOffset().y, -RefreshHeader::height);
    EXPECT_EQ(header->frame(), (CGRect{0, -RefreshHeader::height, 375, RefreshHeader::height}));
    EXPECT_NE(driver.findByText("正在刷新数据中..."), nullptr);
    header->endRefreshing();
    EXPECT_EQ(table->contentOffset().y, 0);
}

// Tests that a header begun by code in a list scrolled far down brings the list back to its top with
// the strip in view, so the refreshed rows start in view.
TEST_F(RefreshTests, HeaderBegunByCodeGoesToTheTop)
{
    auto table = makeRefreshingTable();
    table->setContentOffset({0, 1500});
    driver.layout();
    header->beginRefreshing();
    EXPECT_EQ(table->contentOffset().y, -RefreshHeader::height);
    header->endRefreshing();
    EXPECT_EQ(table->contentOffset().y, 0);
}

// Tests that pulling the list down far enough refreshes, and a short pull does not.
TEST_F(RefreshTests, PullingDownRefreshes)
{
    auto table = makeRefreshingTable();
    const CGPoint start = *driver.tapPoint(*table);
    driver.drag(start, {start.x, start.y + 40}, 40);
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_EQ(table->contentOffset().y, 0);

    EXPECT_TRUE(driver.pullToRefresh(*table));
    EXPECT_EQ(headerRuns, 1);
    EXPECT_EQ(table->contentOffset().y, -RefreshHeader::height);
    EXPECT_TRUE(source->selected.empty());

    // A table that does not bounce refreshes all the same.
    header->endRefreshing();
    table->setBounces(false);
    EXPECT_TRUE(driver.pullToRefresh(*table));
    EXPECT_EQ(headerRuns, 2);
}

// Tests the back footer: pulled past the last row it loads more; with no more data it stays put
// (ending refreshing keeps that state) until the state is reset; code can still begin it.
TEST_F(RefreshTests, BackFooterStatesAndPulls)
{
    auto table = makeRefreshingTable();
    EXPECT_TRUE(driver.scrollToBottom(*table));
    EXPECT_EQ(footerRuns, 1);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_EQ(footer->frame().minY(), 4400);

    footer->endRefreshingWithNoMoreData();
    EXPECT_TRUE(footer->isNoMoreData());
    EXPECT_EQ(footer->title(), "已经全部加载完毕");
    driver.scrollToBottom(*table);
    EXPECT_EQ(footerRuns, 1);
    footer->endRefreshing();
    EXPECT_TRUE(footer->isNoMoreData());

    footer->resetNoMoreData();
    EXPECT_EQ(footer->state(), RefreshState::Idle);
    driver.scrollToBottom(*table);
    EXPECT_EQ(footerRuns, 2);

    footer->endRefreshingWithNoMoreData();
    footer->beginRefreshing();
    driver.pump();
    EXPECT_EQ(footerRuns, 3);
}

// Tests the automatic footer: it loads more as soon as the user's scrolling shows it, not when
// code scrolls, and it hides while the list is empty.
TEST_F(RefreshTests, AutomaticFooterFiresWhenTheUserReachesTheEnd)
{
    auto table = makeRefreshingTable(RefreshFooter::Kind::Automatic);
    table->setContentOffset(table->maximumContentOffset());
    driver.pump();
    EXPECT_EQ(footerRuns, 0);

    table->setContentOffset({0, 0});
    driver.scrollBy(*table, {0, 400});
    EXPECT_EQ(footerRuns, 0);
    EXPECT_TRUE(driver.scrollToBottom(*table));
    EXPECT_EQ(footerRuns, 1);
    // The footer is part of the content's end while it shows.
    EXPECT_EQ(table->maximumContentOffset().y, 4400 + RefreshFooter::height - 440);

    source->rows = {0};
    table->reloadData();
    driver.layout();
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(table->adjustedContentInset().bottom, 0);
}

// Tests that the wheel at the top, pushed far enough, refreshes the header.
TEST_F(RefreshTests, WheelAtTheTopRefreshes)
{
    auto table = makeRefreshingTable();
    driver.scrollBy(*table, {0, -30});
    EXPECT_FALSE(header->isRefreshing());
    driver.scrollBy(*table, {0, -30});
    EXPECT_TRUE(header->isRefreshing());
    EXPECT_EQ(headerRuns, 1);
}

} // namespace
