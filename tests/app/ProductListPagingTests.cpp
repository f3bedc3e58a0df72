#include <gtest/gtest.h>

#include "app/Expand/MMNoDataView.h"
#include "app/Expand/PagedListLoader.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISearchBar.h"
#include "tests/app/ProductListTestCase.h"

namespace {

JSON numbers(std::initializer_list<int> values)
{
    JSON array = JSON::array();
    for (int value : values)
        array.append(value);
    return array;
}

// Tests that page 1 replaces the rows, a later page is appended, and the list ends on a page
// without rows or at the last page.
TEST(PagedListLoaderTest, ReplacesAppendsAndEnds)
{
    PagedListLoader pages;
    auto first = pages.beginReload();
    ASSERT_TRUE(pages.finish(first));
    auto result = pages.accept(first, numbers({ 9 }), numbers({ 1, 2 }), 3);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rows, numbers({ 1, 2 }));
    EXPECT_FALSE(result->noMoreData);

    auto second = pages.beginNextPage();
    EXPECT_EQ(second.page, 2);
    ASSERT_TRUE(pages.finish(second));
    result = pages.accept(second, numbers({ 1, 2 }), numbers({ 3 }), 3);
    EXPECT_EQ(result->rows, numbers({ 1, 2, 3 }));

    struct Case {
        int page;
        JSON list;
        int totalPage;
        bool last;
    };
    // A later page without a list (or with an empty one) keeps the rows and ends the list.
    for (const JSON& noRows : { JSON::missing(), JSON::null(), JSON::array() }) {
        auto third = pages.beginNextPage();
        ASSERT_TRUE(pages.finish(third));
        result = pages.accept(third, numbers({ 1, 2, 3 }), noRows, 5);
        ASSERT_TRUE(result) << noRows.dump();
        EXPECT_EQ(result->rows, numbers({ 1, 2, 3 }));
        EXPECT_TRUE(result->noMoreData);
    }

    for (const Case& c : { Case { 2, numbers({ 1 }), 3, false }, Case { 3, numbers({ 1 }), 3, true },
             Case { 1, JSON::array(), 5, true }, Case { 1, numbers({ 1 }), 0, true } })
        EXPECT_EQ(PagedListLoader::isLastPage(c.page, c.list, c.totalPage), c.last) << c.page << "/" << c.totalPage;
}

// Tests that a failed page is asked for again by the next load-more, and that a page that cannot
// be appended counts as failed.
TEST(PagedListLoaderTest, FailedPageIsAskedForAgain)
{
    PagedListLoader pages;
    auto first = pages.beginReload();
    pages.finish(first);
    pages.accept(first, JSON::null(), numbers({ 1 }), 5);
    pages.finish(pages.beginNextPage());
    auto third = pages.beginNextPage();
    ASSERT_EQ(third.page, 3);
    pages.finish(third);
    pages.fail(third);
    EXPECT_EQ(pages.beginNextPage().page, 3);

    PagedListLoader unmergeable;
    pages = unmergeable;
    pages.finish(pages.beginReload());
    auto second = pages.beginNextPage();
    pages.finish(second);
    EXPECT_FALSE(pages.accept(second, JSON::null(), numbers({ 2 }), 5));
    EXPECT_EQ(pages.beginNextPage().page, 2);
}

// Tests that a reload or an invalidation makes the replies still awaited stale, and that the page
// goes back to the last one that loaded.
TEST(PagedListLoaderTest, NewerGenerationDropsOlderReplies)
{
    PagedListLoader pages;
    auto first = pages.beginReload();
    pages.finish(first);
    pages.accept(first, JSON::null(), numbers({ 1 }), 5);
    auto more = pages.beginNextPage();
    auto reload = pages.beginReload();
    EXPECT_FALSE(pages.finish(more));
    EXPECT_TRUE(pages.isLoading());
    EXPECT_TRUE(pages.finish(reload));
    EXPECT_FALSE(pages.isLoading());

    auto late = pages.beginNextPage();
    pages.invalidate();
    EXPECT_FALSE(pages.finish(late));
    EXPECT_FALSE(pages.isLoading());
    EXPECT_EQ(pages.page(), 1);
}

class ProductListPagingTest : public ProductListTestCase {
protected:
    void loadMore(MMProductListViewController& list)
    {
        list.tableView->refreshFooter()->beginRefreshing();
        pump();
    }
};

// Tests that later pages are appended, that the footer stays ready until the last page and then
// shows that nothing more comes.
TEST_F(ProductListPagingTest, LoadMoreAppendsUntilTheLastPage)
{
    servePages(3);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    EXPECT_EQ(tableRows(*list).count(), 20u);
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(pageOf(listRequests()[1]), "2");
    EXPECT_EQ(tableRows(*list).count(), 40u);
    EXPECT_EQ(tableRows(*list)[20]["commodityNo"].stringValue(), "CS20");
    EXPECT_FALSE(list->tableView->refreshFooter()->isNoMoreData());
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(tableRows(*list).count(), 60u);
    EXPECT_TRUE(list->tableView->refreshFooter()->isNoMoreData());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests that a failed load-more keeps the page it asked for, so the next load-more asks for it
// again, and that the rows stay.
TEST_F(ProductListPagingTest, FailedLoadMoreAsksForTheSamePageAgain)
{
    int failuresLeft = 1;
    server.route(listPath, [&failuresLeft](const RecordedRequest& request) {
        const int page = std::stoi(request.queryValue("p").value_or("1"));
        if (page == 2 && failuresLeft-- > 0)
            return StubReply::json(CanonicalReplies::failureEnvelope(500, "服务器忙"));
        return StubReply::json(listReply(rows((page - 1) * 20, 20), 3));
    });
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(visibleToastText(), "服务器忙");
    EXPECT_EQ(tableRows(*list).count(), 20u);
    EXPECT_EQ(list->viewModel->pageIndex(), 1);
    EXPECT_TRUE(list->viewModel->nodataView->isHidden());
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(pageOf(listRequests()[2]), "2");
    EXPECT_EQ(tableRows(*list).count(), 40u);
}

// Tests that a slow reply to a query that has been replaced (a new sort chosen meanwhile) is
// dropped instead of overwriting the newer rows.
TEST_F(ProductListPagingTest, StaleReplyIsDropped)
{
    server.route(listPath, [](const RecordedRequest& request) {
        const bool oldSort = request.queryValue("o") == "-1";
        const auto reply = StubReply::json(listReply(rows(oldSort ? 100 : 200, 20), 3));
        return oldSort ? reply.after(5) : reply;
    });
    auto list = openList();
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 1; }));
    list->viewModel->applySortChoice(true, choice("1", "价格最低"));
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(listRequests()[1].queryValue("o"), "1");
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS200");
    advance(6);
    waitForListRequests(2);
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS200");
    EXPECT_EQ(list->viewModel->productDatas.value()[0]["commodityNo"].stringValue(), "CS200");
    EXPECT_FALSE(list->tableView->refreshHeader()->isRefreshing());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests that a failure reply to a query that has been replaced is dropped too: no toast, no empty
// state, the newer rows stay.
TEST_F(ProductListPagingTest, StaleFailureIsDropped)
{
    server.route(listPath, [](const RecordedRequest& request) {
        if (request.queryValue("o") == "-1")
            return StubReply::json(CanonicalReplies::failureEnvelope(500, "服务器忙")).after(5);
        return StubReply::json(listReply(rows(200, 20), 3));
    });
    auto list = openList();
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 1; }));
    list->viewModel->applySortChoice(true, choice("1", "价格最低"));
    ASSERT_TRUE(waitForListRequests(2));
    advance(6);
    pump();
    EXPECT_EQ(tableRows(*list).count(), 20u);
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS200");
    EXPECT_FALSE(visibleToastText());
    EXPECT_TRUE(list->viewModel->nodataView->isHidden());
    EXPECT_FALSE(list->tableView->refreshHeader()->isRefreshing());
}

// Tests that a new sort during a search reloads the search's page 1 and also starts the normal
// list again from page 1: after the search ends, its next load-more asks for page 2.
TEST_F(ProductListPagingTest, SortDuringASearchRestartsTheNormalList)
{
    servePages(5);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    loadMore(*list);
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(list->viewModel->pageIndex(), 3);
    auto field = list->searchBar->searchTextField();
    ASSERT_TRUE(driver->typeText(*field, "神装"));
    list->viewModel->searchBarSearchButtonClicked(*list->searchBar);
    ASSERT_TRUE(waitForListRequests(4));
    list->viewModel->applySortChoice(true, choice("0", "最新发布"));
    ASSERT_TRUE(waitForListRequests(5));
    EXPECT_EQ(listRequests()[4].queryValue("key"), "神装");
    EXPECT_EQ(pageOf(listRequests()[4]), "1");
    EXPECT_EQ(list->viewModel->pageIndex(), 1);

    ASSERT_TRUE(driver->deleteBackward(*field, 2));
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(6));
    EXPECT_EQ(listRequests()[5].queryValue("key"), "");
    EXPECT_EQ(listRequests()[5].queryValue("o"), "0");
    EXPECT_EQ(pageOf(listRequests()[5]), "2");
}

// Tests that a search keeps rows and pages of its own, that emptying the search text shows the
// normal rows again, and that the next search starts at page 1.
TEST_F(ProductListPagingTest, SearchHasItsOwnRowsAndPages)
{
    server.route(listPath, [](const RecordedRequest& request) {
        const int page = std::stoi(request.queryValue("p").value_or("1"));
        const int base = request.queryValue("key").value_or("").empty() ? 0 : 500;
        return StubReply::json(listReply(rows(base + (page - 1) * 20, 20), 3));
    });
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    auto field = list->searchBar->searchTextField();
    ASSERT_TRUE(driver->typeText(*field, "神装"));
    EXPECT_TRUE(list->viewModel->isSearch);
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS0");
    list->viewModel->searchBarSearchButtonClicked(*list->searchBar);
    pump();
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(listRequests()[1].queryValue("key"), "神装");
    EXPECT_EQ(pageOf(listRequests()[1]), "1");
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS500");
    EXPECT_NE(awaitEvent("KS630_Product_List_Search").find("神装"), std::string::npos);
    loadMore(*list);
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(pageOf(listRequests()[2]), "2");
    EXPECT_EQ(list->viewModel->searchDatas.value().count(), 40u);
    EXPECT_EQ(list->viewModel->productDatas.value().count(), 20u);

    ASSERT_TRUE(driver->deleteBackward(*field, 2));
    EXPECT_FALSE(list->viewModel->isSearch);
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS0");
    EXPECT_EQ(tableRows(*list).count(), 20u);

    driver->typeText(*field, "x");
    list->viewModel->searchBarSearchButtonClicked(*list->searchBar);
    pump();
    ASSERT_TRUE(waitForListRequests(4));
    EXPECT_EQ(pageOf(listRequests()[3]), "1");
}

// Tests that a search reply arriving after the search text was emptied does not reach the table.
TEST_F(ProductListPagingTest, SearchReplyAfterLeavingSearchIsDropped)
{
    server.route(listPath, [](const RecordedRequest& request) {
        const bool searching = !request.queryValue("key").value_or("").empty();
        const auto reply = StubReply::json(listReply(rows(searching ? 500 : 0, 20), 3));
        return searching ? reply.after(5) : reply;
    });
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    auto field = list->searchBar->searchTextField();
    driver->typeText(*field, "a");
    list->viewModel->searchBarSearchButtonClicked(*list->searchBar);
    pump();
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 2; }));
    driver->deleteBackward(*field, 1);
    advance(6);
    waitForListRequests(2);
    EXPECT_EQ(tableRows(*list)[0]["commodityNo"].stringValue(), "CS0");
    EXPECT_EQ(list->viewModel->searchDatas.value(), JSON::null());
    EXPECT_FALSE(list->tableView->refreshHeader()->isRefreshing());
}

// Tests the empty state: an empty first page shows "暂无数据" and ends the footer; a failed first
// page shows "获取失败,点击重试", whose retry asks again and fills the list.
TEST_F(ProductListPagingTest, EmptyAndFailedFirstPage)
{
    server.route(listPath, StubReply::json(listReply(JSON::array(), 0)));
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    auto empty = list->viewModel->nodataView;
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->titleLabel->text(), "暂无数据");
    EXPECT_TRUE(list->tableView->refreshFooter()->isNoMoreData());

    server.route(listPath, StubReply::json(CanonicalReplies::failureEnvelope(500, "服务器忙")));
    list->viewModel->reloadList();
    pump();
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->titleLabel->text(), "获取失败,点击重试");
    EXPECT_EQ(visibleToastText(), "服务器忙");

    servePages(2);
    empty->reload();
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(pageOf(listRequests()[2]), "1");
    EXPECT_TRUE(empty->isHidden());
    EXPECT_EQ(tableRows(*list).count(), 20u);
    EXPECT_FALSE(list->tableView->refreshFooter()->isNoMoreData());
}

} // namespace
