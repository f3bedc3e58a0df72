#include <gtest/gtest.h>

#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationItem.h"
#include "tests/app/ReleaseTestCase.h"

namespace {

using ReleaseListTests = ReleaseTestCase;

// Tests the screen as it opens: its title and bar buttons, the five tabs with their statuses and
// menu titles, and one request, for page 1 of tab 0 with no filter.
TEST_F(ReleaseListTests, OpensOnTheFirstTab)
{
    tabs["-1"] = listings("A", 2);
    auto screen = openListings();
    EXPECT_EQ(screen->title(), "我发布的商品");
    const auto items = screen->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->customView(), screen->rightButton) << "the edit button is the outermost";
    EXPECT_EQ(items[1]->customView(), screen->searchButton);
    EXPECT_EQ(screen->rightButton->titleForState(UIControlState::Normal), "编辑");
    EXPECT_EQ(screen->rightButton->titleForState(UIControlState::Selected), "完成");

    std::vector<std::string> statuses;
    for (const auto& list : screen->scrollView->tables)
        statuses.push_back(list->status);
    EXPECT_EQ(statuses, (std::vector<std::string> { "-1", "8", "2", "7", "3" }));
    EXPECT_EQ(screen->scrollView->foots.size(), 5u);
    std::vector<std::string> titles;
    for (const auto& button : screen->headerView->buttons)
        titles.push_back(button.lock()->currentTitle().value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string> { "全部", "上架中", "已上架", "已售完", "审核失败" }));
    EXPECT_FALSE(screen->headerView->全部.lock()->isEnabled());
    EXPECT_EQ(screen->resultButton->frame().height(), 0);

    const auto requests = server.requestsTo(listPath);
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest::Pairs expected { { "status", "-1" }, { "pageIndex", "1" }, { "isHistory", "0" },
        { "startTime", "" }, { "endTime", "" }, { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" },
        { "commodityType", "-1" }, { "businessType", "-1" }, { "isIndemnity", "0" }, { "commodityNo", "" } };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(requests[0].formValue(key), value) << key;
    EXPECT_FALSE(requests[0].formValue("pageSize"));
    EXPECT_EQ(table(*screen, 0).numberOfSections(), 2);
    EXPECT_TRUE(table(*screen, 0).nodata->isHidden());
}

// Tests that the menu, a swipe and the tab shown always agree: each tab loads the first time it is
// shown and not again, and a swipe back to the page of an earlier swipe still moves the menu.
TEST_F(ReleaseListTests, MenuAndSwipesAgreeOnTheTab)
{
    auto screen = openListings();
    swipeTo(*screen, 1);
    EXPECT_EQ(screen->viewModel->index, 1);
    EXPECT_FALSE(screen->headerView->上架中.lock()->isEnabled());
    EXPECT_EQ(pageRequests("8").size(), 1u);

    tapMenu(*screen, 0);
    EXPECT_EQ(screen->viewModel->index, 0);
    EXPECT_EQ(screen->scrollView->contentOffset().x, 0);
    swipeTo(*screen, 1);
    EXPECT_EQ(screen->viewModel->index, 1);
    EXPECT_FALSE(screen->headerView->上架中.lock()->isEnabled());
    EXPECT_TRUE(screen->headerView->全部.lock()->isEnabled());

    tapMenu(*screen, 4);
    EXPECT_EQ(screen->scrollView->contentOffset().x, 4 * 375);
    EXPECT_EQ(pageRequests("3").size(), 1u);
    EXPECT_EQ(pageRequests("8").size(), 1u) << "a tab shown again does not load again";
    EXPECT_EQ(pageRequests("-1").size(), 1u);
    EXPECT_TRUE(pageRequests("2").empty());
}

// Tests paging: with three pages the footer can load more until the last, and a first page
// without rows says so with the footer at its end.
TEST_F(ReleaseListTests, PagesUntilTheLast)
{
    tabs["-1"] = listings("A", 25);
    auto screen = openListings();
    auto& list = table(*screen, 0);
    EXPECT_EQ(list.numberOfSections(), 10);
    EXPECT_FALSE(list.refreshFooter()->isNoMoreData());
    pullUp(list);
    EXPECT_EQ(list.numberOfSections(), 20);
    EXPECT_FALSE(list.refreshFooter()->isNoMoreData());
    pullUp(list);
    EXPECT_EQ(list.numberOfSections(), 25);
    EXPECT_TRUE(list.refreshFooter()->isNoMoreData());
    EXPECT_EQ(pageRequests("-1").back().formValue("pageIndex"), "3");

    swipeTo(*screen, 3);
    auto& empty = table(*screen, 3);
    EXPECT_FALSE(empty.nodata->isHidden());
    EXPECT_EQ(empty.nodata->titleLabel->text(), "暂无商品信息");
    EXPECT_TRUE(empty.refreshFooter()->isNoMoreData());
}

// Tests failures: a failed page, a later one as well as the first, empties the list under "下拉重试"
// without a toast and keeps the page it asked for, until a pull-down loads page 1 again.
TEST_F(ReleaseListTests, FailedPagesEmptyTheList)
{
    tabs["-1"] = listings("A", 15);
    failing[{ "-1", 2 }] = 1;
    auto screen = openListings();
    auto& list = table(*screen, 0);
    pullUp(list);
    EXPECT_EQ(list.numberOfSections(), 0);
    EXPECT_TRUE(list.data.isNull());
    EXPECT_FALSE(list.nodata->isHidden());
    EXPECT_EQ(list.nodata->titleLabel->text(), "下拉重试");
    EXPECT_EQ(list.page(), 2);
    EXPECT_FALSE(visibleToastText());
    failing.clear();
    pullDown(list);
    EXPECT_EQ(pageRequests("-1").back().formValue("pageIndex"), "1");
    EXPECT_EQ(list.numberOfSections(), 10);
    EXPECT_TRUE(list.nodata->isHidden());
    pullUp(list);
    EXPECT_EQ(list.numberOfSections(), 15);

    failing[{ "-1", 1 }] = std::nullopt;
    pullDown(list);
    EXPECT_EQ(list.numberOfSections(), 0);
    EXPECT_TRUE(list.data.isNull());
    EXPECT_FALSE(list.nodata->isHidden());
    EXPECT_EQ(list.nodata->titleLabel->text(), "下拉重试");
    failing.clear();
    pullDown(list);
    EXPECT_EQ(list.numberOfSections(), 10);
    EXPECT_TRUE(list.nodata->isHidden());
}

struct ButtonsCase {
    std::vector<std::pair<std::string, JSON>> flags;
    std::vector<std::string> titles;
};

// Tests the buttons the server asks for, from the right edge, 10 points apart.
TEST_F(ReleaseListTests, RowButtonsFollowTheServersFlags)
{
    const std::vector<ButtonsCase> cases {
        { {}, {} },
        { { { "ifShowJiaoyi", true }, { "ifShowEdit", true }, { "ifShowEditAgain", 1 }, { "ifShowXiajia", 1 },
              { "ifShowShanchu", true }, { "ifShowShangjia", 1 } },
            { "查看交易中的订单", "修改", "重新编辑", "下架", "删除", "上架" } },
        { { { "ifShowEditAgain", 2 }, { "ifShowXiajia", 2 } }, { "下架" } },
        { { { "ifShowEdit", true }, { "businessType", 5 }, { "ifShowShanchu", "1" } }, { "修改价格", "删除" } },
    };
    for (const auto& item : cases)
        tabs["-1"].push_back(listing("A" + std::to_string(tabs["-1"].size()), item.flags));
    auto screen = openListings();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        auto row = cell(table(*screen, 0), static_cast<int>(index));
        ASSERT_TRUE(row);
        EXPECT_EQ(buttonTitles(*row), cases[index].titles) << "row " << index;
    }
    auto all = cell(table(*screen, 0), 1);
    const auto strip = all->backView.lock()->frame();
    const auto orders = all->backView.lock()->viewWithTag(105)->frame();
    const auto modify = all->backView.lock()->viewWithTag(104)->frame();
    EXPECT_EQ(orders.maxX(), strip.width());
    EXPECT_EQ(orders.width(), 110);
    EXPECT_EQ(modify.maxX(), orders.minX() - 10);
    EXPECT_EQ(modify.width(), 50);
    auto account = cell(table(*screen, 0), 3);
    EXPECT_EQ(account->backView.lock()->viewWithTag(104)->frame().width(), 60);
    EXPECT_EQ(account->goodTypeLabel.lock()->text(), "账号");

    // A reused card shows only its new listing's buttons.
    tabs["-1"] = { listing("B1") };
    pullDown(table(*screen, 0));
    EXPECT_TRUE(buttonTitles(*cell(table(*screen, 0), 0)).empty());
}

// Tests the card's texts: the price with two decimals, the place, the count and the tag.
TEST_F(ReleaseListTests, CardShowsTheListing)
{
    tabs["-1"] = { listing("A1", { { "price", 0 }, { "number", "3" } }),
        listing("A2", { { "price", "0.005" }, { "areaName", JSON::missing() }, { "businessType", 3 } }) };
    auto screen = openListings();
    auto first = cell(table(*screen, 0), 0);
    EXPECT_EQ(first->orderTitleLabel.lock()->text(), "商品A1");
    EXPECT_EQ(first->statusLabel.lock()->text(), "出售中");
    EXPECT_EQ(first->moneyLabel.lock()->text(), "¥0.00");
    EXPECT_EQ(first->numberLabel.lock()->text(), "3件");
    EXPECT_EQ(first->areaLabel.lock()->text(), "剑影江湖\\电信一区\\一区1服");
    EXPECT_EQ(first->goodTypeLabel.lock()->text(), "担保");
    EXPECT_TRUE(first->chooseImage.lock()->isHidden());
    auto second = cell(table(*screen, 0), 1);
    EXPECT_EQ(second->moneyLabel.lock()->text(), "¥0.01") << "amounts are exact";
    EXPECT_EQ(second->areaLabel.lock()->text(), "剑影江湖\\\\一区1服");
    EXPECT_EQ(second->goodTypeLabel.lock()->text(), "寄售");
}

// Tests a listing card's picture on reuse: the picture answered late for the listing a card showed
// before never lands on it, and a listing whose picture address makes no URL shows the
// placeholder, never the picture of the card's earlier listing.
TEST_F(ReleaseListTests, ReusedCardShowsOnlyItsListingsPicture)
{
    const auto servePicture = [this](const std::string& path, int side, double delay) {
        const auto png = UIImage::filled({ static_cast<CGFloat>(side), static_cast<CGFloat>(side) }, 0.1f, 0.5f, 0.9f)
                             ->pngData()
                             .value();
        server.route(path, StubReply::raw(std::string(png.begin(), png.end()), "image/png").after(delay));
    };
    const auto pictureWidth = [](const MMReleaseTableViewCell& card) {
        const auto image = card.goodImageView.lock()->image();
        return image ? image->pixelWidth() : 0;
    };
    servePicture("/pictures/slow.png", 4, 3);
    servePicture("/pictures/fast.png", 6, 0);
    tabs["-1"] = { listing("A1", { { "images", server.url("/pictures/slow.png") } }) };
    auto screen = openListings();
    auto& list = table(*screen, 0);
    const auto card = cell(list, 0);
    ASSERT_TRUE(card);
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/pictures/slow.png").empty(); }));
    EXPECT_EQ(card->goodImageView.lock()->image(), placeholderImage());

    tabs["-1"] = { listing("B1", { { "images", server.url("/pictures/fast.png") } }) };
    pullDown(list);
    ASSERT_EQ(cell(list, 0), card) << "the card is reused";
    ASSERT_TRUE(waitUntil([&] { return pictureWidth(*card) == 6; }));
    advance(3);
    pump();
    EXPECT_EQ(pictureWidth(*card), 6) << "the earlier listing's late picture landed";

    tabs["-1"] = { listing("C1", { { "images", "no picture" } }) };
    pullDown(list);
    ASSERT_EQ(cell(list, 0), card);
    EXPECT_EQ(card->model["commodityNo"].stringValue(), "C1");
    EXPECT_EQ(card->goodImageView.lock()->image(), placeholderImage());
}

// Tests the filter as each page request sends it: days with "-" and their times (an empty day
// empty), ids as numbers whether the rows carry numbers or texts of digits, -1 for all.
TEST_F(ReleaseListTests, PageRequestCarriesTheFilter)
{
    MMReleaseViewModel filter;
    filter.start = "2019/01/05";
    filter.gameName = JSON::object({ { "id", "12" }, { "name", "剑影江湖" } });
    filter.gameArea = JSON::object({ { "id", 101 } });
    filter.gameService = JSON::object({ { "id", "一区" } });
    filter.gameType = JSON::object({ { "id", "-6" } });
    filter.isIndemnity = 1;
    filter.searchText = "A 1&2";
    const auto parameters = MMReleaseTableView::pageParameters("2", 3, &filter);
    std::map<std::string, std::string> sent;
    for (const auto& [key, value] : parameters)
        sent[key] = value.isString() ? value.stringValue() : value.dump();
    EXPECT_EQ(sent["status"], "2");
    EXPECT_EQ(sent["pageIndex"], "3");
    EXPECT_EQ(sent["startTime"], "2019-01-05 00:00:00");
    EXPECT_EQ(sent["endTime"], "");
    EXPECT_EQ(sent["gameId"], "12");
    EXPECT_EQ(sent["areaId"], "101");
    EXPECT_EQ(sent["serverId"], "-1");
    EXPECT_EQ(sent["commodityType"], "-6");
    EXPECT_EQ(sent["isIndemnity"], "1");
    EXPECT_EQ(sent["commodityNo"], "A 1&2");
    filter.end = "2019-02-05";
    EXPECT_EQ(MMReleaseTableView::pageParameters("2", 1, &filter)[4].second.stringValue(), "2019-02-05 23:59:59");
}

// Tests that back from a listings screen opened from a web page returns to the screen below the page.
TEST_F(ReleaseListTests, BackReturnsPastTheWebPage)
{
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("我的");
    showScreen(origin);
    auto page = MMSellH5ViewController::create();
    page->setTitle("页面");
    origin->show(page, nullptr);
    auto screen = std::make_shared<MMReleaseViewController>();
    page->show(screen, nullptr);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的", "页面", "我发布的商品" }));
    screen->popBack();
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的" }));
}

} // namespace
