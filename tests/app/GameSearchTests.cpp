#include <gtest/gtest.h>

#include "app/Class/Sell/MMSearchTableView.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISearchBar.h"
#include "tests/app/GoodsBrowsingTestCase.h"

namespace {

class GameSearchTests : public GoodsBrowsingTestCase {
protected:
    std::shared_ptr<MMSearchViewController> openSearch()
    {
        auto root = UIViewController::create();
        root->setTitle(std::string("我要买"));
        navigation = showScreen(root);
        search = std::make_shared<MMSearchViewController>();
        search->viewModel->callBack = [this](const JSON& game) {
            chosen.push_back(game);
            stackWhenChosen = navigation->viewControllers().size();
        };
        navigation->pushViewController(search, false);
        pump();
        return search;
    }

    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> names;
        for (const auto& row : search->tableView->datas.value().arrayValue())
            names.push_back(row["name"].stringValue());
        return names;
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<MMSearchViewController> search;
    std::vector<JSON> chosen;
    std::size_t stackWhenChosen = 0;
};

// Tests that games match by the start of the name or of the pinyin, ignoring case, in list order.
TEST_F(GameSearchTests, GamesMatchByTheStartOfNameOrPinyin)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases {
        { "", { "剑影江湖", "梦幻仙途", "魔域", "Q版三国" } },
        { "M", { "梦幻仙途", "魔域" } },
        { "mo", { "魔域" } },
        { "梦幻", { "梦幻仙途" } },
        { "q版", { "Q版三国" } },
        { "yu", {} },
        { " mo", {} },
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> names;
        for (const auto& row : MMSearchViewModel::matchingGames(games(), text).arrayValue())
            names.push_back(row["name"].stringValue());
        EXPECT_EQ(names, expected) << "\"" << text << "\"";
    }
}

// Tests that typing filters the full list, and a text matching nothing leaves the last results.
TEST_F(GameSearchTests, TypingFiltersTheFullList)
{
    routeData(gameListPath, games());
    openSearch();
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 4; }));
    EXPECT_EQ(server.requestsTo(gameListPath).front().method, "POST");
    search->searchBar->setText("m");
    search->searchBar->searchTextField()->sendActionsForControlEvents(UIControlEvents::EditingChanged);
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "梦幻仙途", "魔域" }));
    search->viewModel->filterGames("zzz");
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "梦幻仙途", "魔域" }));
    search->viewModel->filterGames("mox");
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "梦幻仙途", "魔域" }));
    search->viewModel->filterGames("");
    EXPECT_EQ(shownNames().size(), 4u);
}

// Tests that a chosen game pops the screen before it reaches callBack, and "取消" pops without it.
TEST_F(GameSearchTests, ChoosingPopsThenCallsBack)
{
    routeData(gameListPath, games());
    openSearch();
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 4; }));
    ASSERT_TRUE(tapRow(*search->tableView, 2));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], games()[2]);
    EXPECT_EQ(stackWhenChosen, 1u);

    openSearch();
    driver->tap(*search->rightButton);
    pump();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(chosen.size(), 1u);
}

// Tests that a failed game list toasts its message and searches the opener's preset list.
TEST_F(GameSearchTests, FailedListSearchesThePreset)
{
    routeFailure(gameListPath, "游戏列表获取失败");
    auto root = UIViewController::create();
    navigation = showScreen(root);
    search = std::make_shared<MMSearchViewController>();
    search->viewModel->datas.setValue(JSON::array({ games()[0] }));
    navigation->pushViewController(search, false);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("游戏列表获取失败"); }));
    search->viewModel->filterGames("jian");
    EXPECT_EQ(shownNames(), std::vector<std::string> { "剑影江湖" });
}

} // namespace
