#include <gtest/gtest.h>

#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Class/Buy/MMProductSectionHeaderView.h"
#include "app/Expand/MMImageButton.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISearchBar.h"
#include "tests/app/ProductListTestCase.h"

namespace {

// Records what the list hands to its actions handler.
class RecordingActions : public MMProductListActions {
public:
    std::vector<std::string> calls;
    void loadAdvertisements() override { calls.push_back("adverts"); }
    void loadRetailTop() override { calls.push_back("retail"); }
    void openProduct(const JSON& row) override { calls.push_back("open " + row["commodityNo"].stringValue()); }
    void buyRetail(const JSON& row) override { calls.push_back("retail " + row["id"].stringValue()); }
    void showProductImages(int index) override { calls.push_back("images " + std::to_string(index)); }
    void showType() override { calls.push_back("type"); }
};

class ProductListScreenTest : public ProductListTestCase {
protected:
    static std::string titleOf(const std::shared_ptr<MMImageButton>& button) { return button->titleLabel->text(); }
};

// Tests the screen as it opens: the search field's placeholder is the game's name ("查找商品"
// without one), the bar's buttons show the goods type, the server, the default sort and "筛选" and
// share the width, the empty-state view lies over the table and the floating advert is hidden.
TEST_F(ProductListScreenTest, OpensWithItsBarsAndEmptyState)
{
    server.route(listPath, StubReply::json(listReply(JSON::array(), 0)).after(60));
    auto list = openList();
    EXPECT_EQ(list->searchBar->placeholder(), "剑影江湖");
    auto bar = list->filterView;
    EXPECT_EQ(titleOf(bar->typeButton), "游戏币");
    EXPECT_EQ(titleOf(bar->serviceButton), "服务器");
    EXPECT_EQ(titleOf(bar->priceButton), "默认排序");
    EXPECT_EQ(titleOf(bar->flitButton), "筛选");
    EXPECT_EQ(bar->frame().size.height, 45);
    const CGFloat width = bar->typeButton->frame().size.width;
    EXPECT_NEAR(width, 375.0 / 4, 0.01);
    for (const auto& button : { bar->serviceButton, bar->priceButton, bar->flitButton })
        EXPECT_NEAR(button->frame().size.width, width, 0.01);
    EXPECT_FALSE(list->viewModel->nodataView->isHidden());
    EXPECT_TRUE(list->flexdBackView->isHidden());
    EXPECT_EQ(visibleLoadingText(), "请稍等...");

    auto unnamed = std::make_shared<MMProductListViewController>();
    unnamed->viewModel->gameName.setValue(choice("7", ""));
    unnamed->loadViewIfNeeded();
    EXPECT_EQ(unnamed->searchBar->placeholder(), "查找商品");
}

// Tests that the bar's titles are shown whole with their arrow beside them, inside their button,
// and that the navigation bar's menu button shows its picture.
TEST_F(ProductListScreenTest, BarTitlesAreWholeWithTheirArrows)
{
    server.route(listPath, StubReply::json(listReply(JSON::array(), 0)));
    auto list = openList(choice("-6", "游戏账号"));
    auto bar = list->filterView;
    bar->serviceButton->titleLabel->setText("电信一区1服");
    pump();
    for (const auto& button : { bar->typeButton, bar->serviceButton, bar->priceButton, bar->flitButton }) {
        SCOPED_TRACE(titleOf(button));
        const CGRect title = button->titleLabel->frame();
        const CGRect arrow = button->imageView->frame();
        EXPECT_GE(title.size.width + 0.01, button->titleLabel->intrinsicContentSize().width) << "the title is cut";
        EXPECT_GE(title.origin.x, 0);
        EXPECT_GE(arrow.origin.x, title.origin.x + title.size.width);
        EXPECT_LE(arrow.origin.x + arrow.size.width, button->bounds().size.width);
        EXPECT_TRUE(button->imageView->image()) << "no arrow";
    }
    EXPECT_TRUE(list->rightButton->imageForState(UIControlState::Normal));
}

// Tests the table's sections and heights for goods and for game accounts: retail rows only for
// goods, the goods header 35 high, goods rows 75 or 85 high by their tags, account rows 155 high
// and no header; the small heights are 0.1, never 0.
TEST_F(ProductListScreenTest, TableSectionsAndHeights)
{
    auto table = UIView::make<MMProductListTableView>(CGRect { 0, 0, 375, 600 }, UITableViewStyle::Grouped);
    table->gameType.accept(choice("1", "游戏币"));
    EXPECT_EQ(table->numberOfSectionsInTableView(*table), 1);
    EXPECT_DOUBLE_EQ(table->tableViewHeightForHeaderInSection(*table, 0), 0.1);
    JSON goods = rows(0, 2);
    JSON tagged = goods[1];
    tagged.set("icons", JSON::array({ JSON::object({ { "color", "1,2,3" } }) }));
    goods.setAt(1, tagged);
    table->shops.setValue(JSON::array({ JSON::object({ { "id", "s1" } }) }));
    table->datas.setValue(goods);
    EXPECT_EQ(table->numberOfSectionsInTableView(*table), 2);
    EXPECT_EQ(table->tableViewNumberOfRowsInSection(*table, 0), 1);
    EXPECT_EQ(table->tableViewHeightForHeaderInSection(*table, 0), 10);
    EXPECT_EQ(table->tableViewHeightForFooterInSection(*table, 0), 10);
    EXPECT_EQ(table->tableViewHeightForHeaderInSection(*table, 1), 35);
    EXPECT_EQ(table->tableViewHeightForRowAtIndexPath(*table, IndexPath::forRow(0, 1)), 75);
    EXPECT_EQ(table->tableViewHeightForRowAtIndexPath(*table, IndexPath::forRow(1, 1)), 85);
    EXPECT_TRUE(std::dynamic_pointer_cast<MMProductSectionHeaderView>(table->tableViewViewForHeaderInSection(*table, 1)));

    table->gameType.accept(choice("-6", "游戏账号"));
    EXPECT_EQ(table->tableViewNumberOfRowsInSection(*table, 0), 0);
    EXPECT_EQ(table->tableViewHeightForRowAtIndexPath(*table, IndexPath::forRow(0, 1)), 155);
    EXPECT_DOUBLE_EQ(table->tableViewHeightForHeaderInSection(*table, 1), 0.1);
    EXPECT_DOUBLE_EQ(table->tableViewHeightForFooterInSection(*table, 0), 0.1);
    EXPECT_FALSE(table->tableViewViewForHeaderInSection(*table, 1));
}

// Tests the sort menu: it marks its button while open; a new sort becomes the button's title and
// reloads page 1 with its code; choosing the sort already in force changes nothing.
TEST_F(ProductListScreenTest, SortMenu)
{
    servePages(3);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    list->filterView->priceButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    pump();
    auto window = list->viewModel->alert;
    ASSERT_TRUE(window);
    EXPECT_TRUE(list->filterView->priceButton->isSelected());
    auto table = window->backView->tableView.lock();
    EXPECT_EQ(window->backView->numberOfRows(), 5);
    window->backView->tableViewDidSelectRowAtIndexPath(*table, IndexPath::forRow(3, 0));
    pump();
    EXPECT_FALSE(list->viewModel->alert);
    EXPECT_FALSE(list->filterView->priceButton->isSelected());
    EXPECT_EQ(titleOf(list->filterView->priceButton), "价格最低");
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(listRequests()[1].queryValue("o"), "1");
    EXPECT_EQ(pageOf(listRequests()[1]), "1");
    EXPECT_NE(awaitEvent("KS630_Product_Price_Update").find("价格最低"), std::string::npos);

    list->viewModel->showPrice();
    pump();
    window = list->viewModel->alert;
    window->backView->tableViewDidSelectRowAtIndexPath(*window->backView->tableView.lock(), IndexPath::forRow(3, 0));
    pump();
    EXPECT_EQ(listRequests().size(), 2u);
    EXPECT_FALSE(list->viewModel->alert);
}

// Tests that a first page without the unit-price sort while it is chosen puts the sort back to
// the default without a new request, that the next request sends "-1", and that the menu then
// offers four rows.
TEST_F(ProductListScreenTest, UnitPriceSortSwitchedOff)
{
    server.route(listPath, [](const RecordedRequest& request) {
        return StubReply::json(listReply(rows(0, 20), 3, request.queryValue("o") != "5"));
    });
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    list->viewModel->applySortChoice(true, choice("5", "单价排序"));
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(listRequests()[1].queryValue("o"), "5");
    EXPECT_EQ(list->viewModel->o, defaultSortRow());
    EXPECT_EQ(titleOf(list->filterView->priceButton), "默认排序");
    EXPECT_EQ(listRequests().size(), 2u);
    list->tableView->refreshFooter()->beginRefreshing();
    pump();
    ASSERT_TRUE(waitForListRequests(3));
    EXPECT_EQ(listRequests()[2].queryValue("o"), "-1");
    list->viewModel->showPrice();
    pump();
    EXPECT_EQ(list->viewModel->alert->backView->numberOfRows(), 4);
    EXPECT_EQ(list->viewModel->alert->backView->data[1]["name"].stringValue(), "价格最高");
}

// Tests that the list hands its adverts, retail rows, row taps, picture taps and the type button
// to the installed actions handler, and retitles the type button when the goods type changes.
TEST_F(ProductListScreenTest, HandsRowActionsToTheHandler)
{
    auto actions = std::make_shared<RecordingActions>();
    MMProductListActions::setFactory([actions](const auto&) { return actions; });
    servePages(1);
    auto list = openList();
    ASSERT_TRUE(waitForListRequests(1));
    EXPECT_EQ(actions->calls, (std::vector<std::string> { "adverts", "retail" }));
    actions->calls.clear();
    auto table = list->tableView;
    table->tableViewDidSelectRowAtIndexPath(*table, IndexPath::forRow(2, 1));
    table->shops.setValue(JSON::array({ JSON::object({ { "id", "r1" } }) }));
    table->tableViewDidSelectRowAtIndexPath(*table, IndexPath::forRow(0, 0));
    list->filterView->typeButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    list->viewModel->gameType.setValue(choice("-6", "游戏账号"));
    EXPECT_EQ(titleOf(list->filterView->typeButton), "游戏账号");
    EXPECT_TRUE(table->isAccountType());
    table->productImageCallBack(4);
    EXPECT_EQ(actions->calls, (std::vector<std::string> { "open CS2", "retail r1", "type", "adverts", "images 4" }));
    MMProductListActions::setFactory({});
}

} // namespace
