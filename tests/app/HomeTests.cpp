#include <gtest/gtest.h>

#include <algorithm>

#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Home/MMCollectionHeaderReusableView.h"
#include "app/Class/Home/MMHomeCollectionView.h"
#include "app/Class/Home/MMHomeCollectionViewCell.h"
#include "app/Class/Home/MMHomeViewController.h"
#include "app/Class/Home/MMHomeViewModel.h"
#include "app/Class/Root/MMNetWorkMonitor.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/MMCarouselView.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/UICollectionViewLayoutAttributes.h"
#include "tests/app/GoodsBrowsingTestCase.h"

namespace {

JSON banner(const std::string& name)
{
    return JSON::object({ { "url", "//img.example/" + name + ".png" }, { "advertisementName", name }, { "jumpType", 0 } });
}

JSON icon(const std::string& name)
{
    return JSON::object({ { "advertisementName", name }, { "advertisementUrl", "//img.example/" + name + ".png" },
        { "jumpType", 0 } });
}

class HomeTests : public GoodsBrowsingTestCase {
protected:
    void SetUp() override
    {
        GoodsBrowsingTestCase::SetUp();
        routePickers();
        routeData(bannersPath, JSON::array({ banner("春"), banner("夏") }));
        routeData(iconsPath, JSON::array({ icon("游戏币"), icon("账号") }));
        routeData(versionPath, JSON::object());
    }

    std::shared_ptr<MMHomeViewController> launchHome()
    {
        launch();
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(
            tabBarController()->childViewControllers().at(MMTabBarViewController::homeTabIndex));
        home = std::dynamic_pointer_cast<MMHomeViewController>(navigation->viewControllers().front());
        waitForRequests(hotGamesPath, 1);
        waitForRequests(iconsPath, 1);
        settle();
        return home;
    }

    std::shared_ptr<MMCollectionHeaderReusableView> header()
    {
        pump();
        return std::dynamic_pointer_cast<MMCollectionHeaderReusableView>(home->collectionView->supplementaryViewForElementKind(
            UICollectionElementKindSectionHeader, IndexPath::forItem(0, 0)));
    }

    std::shared_ptr<MMNoDataView> emptyState() const
    {
        return std::dynamic_pointer_cast<MMNoDataView>(home->collectionView->backgroundView());
    }

    std::vector<std::string> pathsInOrder() const
    {
        std::vector<std::string> paths;
        // Launch also asks for the display switches and the Me tab's counters.
        const std::vector<std::string> launchPaths { "/api/Common/getShowOrHide", "/api/UserCenter/OrderCount",
            "/api/NewMessage/GetLastestMsg" };
        for (const auto& request : server.requests())
            if (std::find(launchPaths.begin(), launchPaths.end(), request.path) == launchPaths.end())
                paths.push_back(request.method + " " + request.path);
        return paths;
    }

    std::shared_ptr<MMHomeViewController> home;
};

// Tests that the first display loads hot games, banners and icons, and checks the version one second later.
TEST_F(HomeTests, FirstDisplayLoadsTheListsThenChecksTheVersion)
{
    launchHome();
    // Requests travel on parallel connections, so they may reach the server in any order.
    auto paths = pathsInOrder();
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string> { "GET /api/Common/GetHomeIconAD", "GET /api/Common/GetHomePageADList",
                         "POST /api/Commodity/getHotGames" }));
    advance(0.9);
    settle();
    EXPECT_TRUE(server.requestsTo(versionPath).empty());
    advance(0.1);
    ASSERT_TRUE(waitForRequests(versionPath, 1));

    EXPECT_EQ(home->collectionView->numberOfItemsInSection(0), 2);
    auto first = std::dynamic_pointer_cast<MMHomeCollectionViewCell>(
        home->collectionView->cellForItemAtIndexPath(IndexPath::forItem(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gametitleLabel.lock()->text(), "剑影江湖");
    auto head = header();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->stackView.lock()->arrangedSubviews().size(), 2u);
    EXPECT_EQ(head->carouselView.lock()->pageControl->numberOfPages(), 2);
    EXPECT_TRUE(emptyState()->isHidden());
    EXPECT_TRUE(home->navigationController()->isNavigationBarHidden());
}

// Tests that the header is 165/375 of the width plus 50 high, and 100 more with an icon list.
TEST_F(HomeTests, HeaderHeightFollowsTheIconList)
{
    routeFailure(iconsPath, "无");
    launchHome();
    const CGFloat carousel = 375.0 * 165 / 375;
    EXPECT_DOUBLE_EQ(home->collectionView->headerSize().height, carousel + 50);
    home->viewModel->types.setValue(JSON::array());
    EXPECT_DOUBLE_EQ(home->collectionView->headerSize().height, carousel + 150);
}

// Tests that empty hot games, or a reply that is no list of games, show "暂无数据" without retry,
// and a failure shows a retry that reloads.
TEST_F(HomeTests, EmptyAndFailedHotGamesShowTheirStates)
{
    routeData(hotGamesPath, JSON::array());
    launchHome();
    EXPECT_FALSE(emptyState()->isHidden());
    EXPECT_EQ(emptyState()->titleLabel->text(), "暂无数据");
    emptyState()->reload();
    settle();
    EXPECT_EQ(server.requestsTo(hotGamesPath).size(), 1u);

    for (const JSON& reply : { JSON::null(), JSON::object({ { "id", "1" }, { "name", "剑影江湖" } }), JSON("games") }) {
        SCOPED_TRACE(reply.dump());
        routeData(hotGamesPath, reply);
        home->viewModel->loadHotGames();
        pump();
        EXPECT_FALSE(emptyState()->isHidden());
        EXPECT_EQ(emptyState()->titleLabel->text(), "暂无数据");
        EXPECT_EQ(home->collectionView->numberOfItemsInSection(0), 0);
    }

    routeFailure(hotGamesPath, "网络开小差了");
    home->viewModel->loadHotGames();
    ASSERT_TRUE(waitUntil([&] { return emptyState()->titleLabel->text() == "获取失败,点击重试"; }));
    EXPECT_EQ(visibleToastText(), "网络开小差了");

    routePickers();
    emptyState()->reload();
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    ASSERT_TRUE(waitForRequests(hotGamesPath, 6));
    ASSERT_TRUE(waitUntil([&] { return emptyState()->isHidden(); }));
    EXPECT_EQ(home->collectionView->numberOfItemsInSection(0), 2);
}

// Tests that coming back to the home tab fetches the adverts again but not the hot games.
TEST_F(HomeTests, ReappearingFetchesAdvertsOnly)
{
    launchHome();
    tabBarController()->setSelectedIndex(MMTabBarViewController::sellTabIndex);
    settle();
    const auto hotGameRequests = server.requestsTo(hotGamesPath).size();
    tabBarController()->setSelectedIndex(MMTabBarViewController::homeTabIndex);
    ASSERT_TRUE(waitForRequests(iconsPath, 2));
    EXPECT_EQ(server.requestsTo(bannersPath).size(), 2u);
    settle();
    EXPECT_EQ(server.requestsTo(hotGamesPath).size(), hotGameRequests);
}

// Tests that the network coming back reloads banners, hot games and icons, while losing it changes nothing.
TEST_F(HomeTests, NetworkComingBackReloadsEverything)
{
    launchHome();
    server.clearRequests();
    MMNetWorkMonitor::shared().reachable.setValue(false);
    settle();
    EXPECT_TRUE(server.requests().empty());
    MMNetWorkMonitor::shared().reachable.setValue(true);
    ASSERT_TRUE(waitForRequests(iconsPath, 1));
    ASSERT_TRUE(waitForRequests(hotGamesPath, 1));
    ASSERT_TRUE(waitForRequests(bannersPath, 1));
}

// Tests that a hot game opens the buy tab and hands it the game 350 ms later, which loads its types.
TEST_F(HomeTests, HotGameLeadsToTheBuyTab)
{
    launchHome();
    ASSERT_TRUE(tapItem(*home->collectionView, 1));
    EXPECT_EQ(tabBarController()->selectedIndex(), MMTabBarViewController::buyTabIndex);
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        tabBarController()->childViewControllers().at(MMTabBarViewController::buyTabIndex));
    auto buy = std::dynamic_pointer_cast<MMBuyOptionsViewController>(navigation->topViewController());
    ASSERT_TRUE(buy);
    advance(0.3);
    EXPECT_TRUE(buy->viewModel->gameName.value().isNull());
    advance(0.05);
    EXPECT_EQ(buy->viewModel->gameName.value(), hotGames()[1]);
    ASSERT_TRUE(waitForRequests(typeListPath, 1));
    EXPECT_EQ(server.requestsTo(typeListPath).at(0).formValue("gameId"), "2");
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Home_Hot_Game {\"game\":\"梦幻仙途\"}"), 1);
}

// Tests that a hot game tapped while the buy tab shows a deeper screen is only logged.
TEST_F(HomeTests, HotGameDoesNothingWhileTheBuyTabShowsAnotherScreen)
{
    launchHome();
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        tabBarController()->childViewControllers().at(MMTabBarViewController::buyTabIndex));
    navigation->pushViewController(UIViewController::create(), false);
    pump();
    home->viewModel->hotGameDidTap(hotGames()[0]);
    advance(1.0);
    EXPECT_EQ(tabBarController()->selectedIndex(), MMTabBarViewController::homeTabIndex);
}

// Tests that a new icon list rebuilds the icon row, so every icon shows the row its tap reports.
TEST_F(HomeTests, NewIconListRebuildsTheIconRow)
{
    launchHome();
    std::vector<JSON> taps;
    home->collectionView->callBackType = [&taps](const JSON& row) { taps.push_back(row); };
    home->viewModel->types.setValue(JSON::array({ icon("点卡"), icon("客服"), icon("充值") }));
    auto head = header();
    ASSERT_TRUE(head);
    const auto& buttons = head->stackView.lock()->arrangedSubviews();
    ASSERT_EQ(buttons.size(), 3u);
    auto button = std::dynamic_pointer_cast<UIButton>(buttons[1]);
    head->categoryButtonClick(*button);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["advertisementName"].stringValue(), "客服");
}

// Tests that banner taps report the row of the carousel's page and nothing outside the list.
TEST_F(HomeTests, BannerTapsReportTheirRow)
{
    launchHome();
    std::vector<JSON> taps;
    home->collectionView->callBackProductList = [&taps](const JSON& row) { taps.push_back(row); };
    home->collectionView->bannerDidSelect(1);
    home->collectionView->bannerDidSelect(5);
    EXPECT_EQ(taps, (std::vector<JSON> { banner("夏"), JSON::null() }));
}

} // namespace
