#include <gtest/gtest.h>

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Me/Like/MMLikeTableView.h"
#include "app/Class/Me/Like/MMLikeTableViewCell.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/Like/MMLikeViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/MeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class FavoritesTests : public MeTestCase {
protected:
    static constexpr const char* pagePath = "/api/AppMyFavorite/GetMyFavoriteList";
    static constexpr const char* guestPath = "/api/AppMyFavorite/GetMyFavoriteListNoUserID";
    static constexpr const char* deletePath = "/api/AppMyFavorite/DelMyFavorite";
    static constexpr double replyDelay = 0.5;

    // Pictures come from the stub server (which has none), so no picture waits for a name lookup.
    JSON favorite(const std::string& number, const std::string& type = "1", int shown = 1) const
    {
        return JSON::object({ { "commodityNo", number }, { "commodityType", type }, { "title", "商品" + number },
            { "areaName", "电信一区" }, { "serverName", "一区1服" }, { "price", "88.5" }, { "cStatusName", "出售中" },
            { "nShowStatus", shown }, { "images", "//127.0.0.1:" + std::to_string(server.port()) + "/pictures/" + number + ".png" } });
    }

    JSON favorites(int first, int count) const
    {
        JSON rows = JSON::array();
        for (int number = first; number < first + count; ++number)
            rows.append(favorite(std::to_string(number)));
        return rows;
    }

    // Three pages: ten, ten and four favourites, each reply held back `delay`.
    void routePages(double delay = 0)
    {
        server.route(pagePath, [this, delay](const RecordedRequest& request) {
            const int index = std::stoi(request.queryValue("PageIndex").value_or("0"));
            const JSON rows = index == 3 ? favorites(21, 4) : favorites((index - 1) * 10 + 1, 10);
            return StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "list", rows }, { "totalPage", 3 } })))
                .after(delay);
        });
    }

    std::shared_ptr<MMLikeViewController> openFavorites()
    {
        auto root = UIViewController::create();
        root->setTitle(std::string("我的KS"));
        showScreen(root);
        screen = std::make_shared<MMLikeViewController>();
        visibleNavigationController()->pushViewController(screen, false);
        pump();
        return screen;
    }

    std::shared_ptr<MMLikeTableView> table() const { return screen->tableView.lock(); }
    int rowCount() const { return table()->numberOfSections(); }
    bool waitForRows(int count)
    {
        return waitUntil([&] {
            auto header = table()->refreshHeader();
            auto footer = table()->refreshFooter();
            return rowCount() == count && (!header || !header->isRefreshing()) && (!footer || !footer->isRefreshing());
        });
    }
    // Pulls past the last row as a user reaching the end does; true once the page was asked for.
    bool loadMore()
    {
        const std::size_t before = server.requestsTo(pagePath).size();
        driver->scrollToBottom(*table());
        return waitForRequests(pagePath, before + 1);
    }
    std::shared_ptr<MMLikeTableViewCell> row(int section)
    {
        table()->scrollToRowAtIndexPath(IndexPath::forRow(0, section), UITableViewScrollPosition::None, false);
        pump();
        return std::dynamic_pointer_cast<MMLikeTableViewCell>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }
    // Swipes the row and chooses "取消收藏".
    void swipeRemove(int section)
    {
        ASSERT_TRUE(driver->swipe(*row(section), UISwipeGestureRecognizerDirectionLeft));
        auto actions = table()->rowActionsView();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->buttons().size(), 1u);
        EXPECT_EQ(actions->buttons()[0]->titleForState(UIControlState::Normal), "取消收藏");
        ASSERT_TRUE(driver->tap(*actions->buttons()[0]));
    }
    std::vector<std::string> shownNumbers() const
    {
        std::vector<std::string> numbers;
        for (const auto& favoriteRow : screen->viewModel->data.arrayValue())
            numbers.push_back(favoriteRow["commodityNo"].stringValue());
        return numbers;
    }

    std::shared_ptr<MMLikeViewController> screen;
};

// Tests a user's pages: page 1 by GET with "PageIndex" 1 and "PageSize" 10, the footer allowing
// more until the last page, later pages appended, and a pull-down asking for page 1 again.
TEST_F(FavoritesTests, UserPagesThroughTheServersFavorites)
{
    logIn();
    routePages();
    openFavorites();
    EXPECT_EQ(screen->title(), "我的收藏");
    ASSERT_TRUE(waitForRequests(pagePath, 1));
    ASSERT_TRUE(waitForRows(10));
    const auto first = server.requestsTo(pagePath)[0];
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.queryValue("PageIndex"), "1");
    EXPECT_EQ(first.queryValue("PageSize"), "10");
    EXPECT_FALSE(table()->refreshFooter()->isNoMoreData());

    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitForRows(20));
    EXPECT_FALSE(table()->refreshFooter()->isNoMoreData());
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitForRows(24));
    EXPECT_TRUE(table()->refreshFooter()->isNoMoreData());
    EXPECT_EQ(shownNumbers()[23], "24");

    driver->pullToRefresh(*table());
    ASSERT_TRUE(waitForRequests(pagePath, 4));
    ASSERT_TRUE(waitForRows(10));
    EXPECT_FALSE(table()->refreshFooter()->isNoMoreData());
    EXPECT_EQ(server.requestsTo(pagePath).back().queryValue("PageIndex"), "1");
}

// Tests that a failed load-more toasts, keeps the rows and is asked for again next time.
TEST_F(FavoritesTests, FailedLoadMoreIsAskedForAgain)
{
    logIn();
    routePages();
    openFavorites();
    ASSERT_TRUE(waitForRequests(pagePath, 1));
    ASSERT_TRUE(waitForRows(10));
    routeFailure(pagePath, "网络繁忙");
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("网络繁忙"); }));
    EXPECT_EQ(rowCount(), 10);
    advance(1.1);
    routePages();
    ASSERT_TRUE(loadMore());
    ASSERT_TRUE(waitForRows(20));
    std::vector<std::string> pages;
    for (const auto& request : server.requestsTo(pagePath))
        pages.push_back(request.queryValue("PageIndex").value_or("?"));
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "2" }));
}

// Tests a user's swipe: the HUD, then the server's message, then the row goes; the request names
// the goods in the query and the body; a failure keeps the row.
TEST_F(FavoritesTests, UserSwipeRemovesOnTheServerFirst)
{
    logIn();
    routePages();
    openFavorites();
    ASSERT_TRUE(waitForRequests(pagePath, 1));
    ASSERT_TRUE(waitForRows(10));
    server.route(deletePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "取消收藏成功" } })).after(replyDelay));
    swipeRemove(1);
    ASSERT_TRUE(waitForRequests(deletePath, 1));
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    EXPECT_EQ(rowCount(), 10);
    advance(replyDelay);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("取消收藏成功"); }));
    EXPECT_EQ(rowCount(), 9);
    EXPECT_EQ(shownNumbers()[1], "3");
    const auto request = server.requestsTo(deletePath)[0];
    EXPECT_EQ(request.rawQuery, "CommodityNo=2&type=1");
    EXPECT_EQ(request.formValue("CommodityNo"), "2");
    EXPECT_EQ(request.formValue("type"), "1");
    advance(1.1);

    routeFailure(deletePath, "取消失败");
    swipeRemove(0);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("取消失败"); }));
    EXPECT_EQ(rowCount(), 9);
    EXPECT_FALSE(visibleLoadingText());
}

// Tests a user's "清空": it asks first; "否" sends nothing; "是" sends "type" 0 with an empty goods
// number and empties the list only after the server's success.
TEST_F(FavoritesTests, UserClearAllAsksAndWaitsForTheServer)
{
    logIn();
    routePages();
    openFavorites();
    ASSERT_TRUE(waitForRequests(pagePath, 1));
    ASSERT_TRUE(waitForRows(10));
    answerNextConfirm(false);
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    EXPECT_EQ(confirmWindows, std::vector<std::string> { "是否清空所有已收藏的商品|是|否" });
    settle();
    EXPECT_TRUE(server.requestsTo(deletePath).empty());

    server.route(deletePath, StubReply::json(CanonicalReplies::okEnvelope()).after(replyDelay));
    answerNextConfirm(true);
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    ASSERT_TRUE(waitForRequests(deletePath, 1));
    EXPECT_EQ(rowCount(), 10);
    const auto request = server.requestsTo(deletePath)[0];
    EXPECT_EQ(request.rawQuery, "CommodityNo=&type=0");
    EXPECT_EQ(request.formValue("CommodityNo"), "");
    EXPECT_EQ(request.formValue("type"), "0");
    advance(replyDelay);
    ASSERT_TRUE(waitForRows(0));
}

// Tests a guest without favourites on the device: no HUD, no request, an empty list; "清空" still
// asks and leaves the list empty.
TEST_F(FavoritesTests, GuestWithoutFavorites)
{
    openFavorites();
    settle();
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(server.requestsTo(guestPath).empty());
    EXPECT_EQ(table()->refreshHeader(), nullptr);
    answerNextConfirm(true);
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    EXPECT_EQ(confirmWindows.size(), 1u);
    EXPECT_EQ(rowCount(), 0);
}

// Tests a guest's favourites: one POST naming the stored numbers (percent-encoded in the query, as
// they are in the body); a swipe removes the row and only that number from the device, also when
// the row's number is not stored; "清空" empties the device list for the next visit.
TEST_F(FavoritesTests, GuestFavoritesLiveOnTheDevice)
{
    for (const char* number : { "1", "2", "3" })
        toggleGuestFavorite(number);
    routeData(guestPath, JSON::object({ { "list", JSON::array({ favorite("1"), favorite("2"), favorite("3"), favorite("9") }) } }));
    openFavorites();
    ASSERT_TRUE(waitForRows(4));
    const auto request = server.requestsTo(guestPath)[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.rawQuery, "commodityNo=1%3B2%3B3");
    EXPECT_EQ(request.queryValue("commodityNo"), "1;2;3");
    EXPECT_EQ(request.formValue("commodityNo"), "1;2;3");

    swipeRemove(1);
    EXPECT_EQ(shownNumbers(), (std::vector<std::string> { "1", "3", "9" }));
    EXPECT_EQ(guestFavoriteList(), (std::vector<std::string> { "1", "3" }));
    swipeRemove(2);
    EXPECT_EQ(shownNumbers(), (std::vector<std::string> { "1", "3" }));
    EXPECT_EQ(guestFavoriteList(), (std::vector<std::string> { "1", "3" }));
    EXPECT_TRUE(server.requestsTo(deletePath).empty());

    answerNextConfirm(true);
    ASSERT_TRUE(driver->tap(*screen->rightButton));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(defaults->object(kGuestFavoritesKey).exists());
}

// Tests that a login while the screen is open does not change its mode.
TEST_F(FavoritesTests, ModeIsFixedWhenTheScreenLoads)
{
    toggleGuestFavorite("1");
    routeData(guestPath, JSON::object({ { "list", JSON::array({ favorite("1") }) } }));
    openFavorites();
    ASSERT_TRUE(waitForRows(1));
    logIn();
    swipeRemove(0);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(guestFavoriteList().empty());
    EXPECT_TRUE(server.requestsTo(deletePath).empty());
}

// Tests that a game-account row opens the account detail and any other the goods detail.
TEST_F(FavoritesTests, RowsOpenTheirDetail)
{
    logIn();
    JSON untyped = favorite("7");
    untyped.remove("commodityType");
    server.route(pagePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
        { "list", JSON::array({ favorite("5", "-6"), favorite("6", "1", 0), untyped }) }, { "totalPage", 1 } }))));
    openFavorites();
    ASSERT_TRUE(waitForRows(3));
    ASSERT_TRUE(tapRow(*table(), 0, 0));
    auto account = std::dynamic_pointer_cast<MMAccountDetailViewController>(topScreen());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->viewModel->commodityNo.value(), "5");
    visibleNavigationController()->popViewControllerAnimated(false);
    for (int section : { 1, 2 }) {
        ASSERT_TRUE(tapRow(*table(), 0, section));
        auto goods = std::dynamic_pointer_cast<MMProductDetailViewController>(topScreen());
        ASSERT_NE(goods, nullptr) << section;
        EXPECT_EQ(goods->viewModel->commodityNo.value(), section == 1 ? "6" : "7");
        visibleNavigationController()->popViewControllerAnimated(false);
    }
}

// Tests the row's texts, the light grey of goods no longer shown (restored on reuse), and the
// picture address.
TEST_F(FavoritesTests, RowShowsTheGoods)
{
    logIn();
    JSON bare = favorite("3");
    bare.remove("areaName");
    bare.remove("serverName");
    bare.remove("nShowStatus");
    server.route(pagePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
        { "list", JSON::array({ favorite("1"), bare }) }, { "totalPage", 1 } }))));
    openFavorites();
    ASSERT_TRUE(waitForRows(2));
    auto first = row(0);
    EXPECT_EQ(first->ptitleLabel.lock()->text(), "商品1");
    EXPECT_EQ(first->areaLabel.lock()->text(), "电信一区\\一区1服");
    EXPECT_EQ(first->priceLabel.lock()->text(), "¥88.5");
    EXPECT_EQ(first->statusLabel.lock()->text(), "出售中");
    EXPECT_EQ(first->priceLabel.lock()->textColor(), MMLikeTableViewCell::priceColor());
    auto second = row(1);
    EXPECT_EQ(second->areaLabel.lock()->text(), "\\");
    for (const auto& label : { second->ptitleLabel, second->areaLabel, second->priceLabel, second->statusLabel })
        EXPECT_EQ(label.lock()->textColor(), kTextLightColor());

    // The dimmed row's cell comes back for a row shown for sale.
    screen->viewModel->data = JSON::array({ favorite("4"), favorite("5") });
    table()->data = screen->viewModel->data;
    table()->reloadData();
    pump();
    auto reused = row(1);
    EXPECT_EQ(reused->ptitleLabel.lock()->textColor(), kTextDarkColor());
    EXPECT_EQ(reused->areaLabel.lock()->textColor(), kTextMediumColor());
    EXPECT_EQ(reused->priceLabel.lock()->textColor(), MMLikeTableViewCell::priceColor());
}

} // namespace
