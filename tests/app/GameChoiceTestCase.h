#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/UIButton.h"
#include "tests/app/GoodsBrowsingTestCase.h"

// The buy or the sell tab (Screen) against the canonical game, type, area and server rows, with
// readers of its title bar and taps on its pages.
template <class Screen>
class GameChoiceTestCase : public GoodsBrowsingTestCase {
protected:
    void SetUp() override
    {
        GoodsBrowsingTestCase::SetUp();
        routePickers();
    }

    // The tab on screen once its game list has arrived.
    void showTab(const std::string& title = {})
    {
        screen = std::make_shared<Screen>();
        if (!title.empty())
            screen->setTitle(title);
        showScreen(screen);
        ASSERT_TRUE(waitForRequests(gameListPath, 1));
        ASSERT_TRUE(waitForRequests(hotGamesPath, 1));
        settle();
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> texts;
        for (const auto& button : screen->pageControl->titleView->buttons)
            texts.push_back(button->titleForState(UIControlState::Normal).value_or(""));
        return texts;
    }

    int selectedPage() const { return screen->pageControl->titleView->lastIndex; }

    // Taps a row of an options page once its list has arrived.
    void pick(MMGameOptionsViewController& page, int row)
    {
        ASSERT_TRUE(waitUntil([&] { return page.tableView->numberOfRowsInSection(0) > row; }));
        settle();
        ASSERT_TRUE(tapRow(*page.tableView, row));
    }

    // Game "剑影江湖", the goods type at `typeRow` ("游戏币", or "游戏账号" for 1), area "电信一区": the
    // chain up to the server page.
    void chooseUpToServerPage(int typeRow = 0)
    {
        ASSERT_TRUE(tapRow(*screen->gameNameVC->tableView, 0, 1));
        pick(*screen->gameTyoeVC, typeRow);
        pick(*screen->gameAreaVC, 0);
        ASSERT_TRUE(waitForRequests(serverListPath, 1));
    }

    // Chooses the game "梦幻仙途" from the game page and checks what every tab does then: the old
    // game's types go at once, the later choices and titles are cleared, the type page shows and
    // the new game's types are asked for.
    void chooseAnotherGameAndExpectTheLaterStepsCleared()
    {
        screen->pageControl->selectIndex(0);
        std::vector<JSON> typeLists;
        auto subscription = screen->gameTyoeVC->viewModel->datas.skip(1).subscribe(
            [&typeLists](const JSON& rows) { typeLists.push_back(rows); });
        const std::size_t typeRequests = server.requestsTo(typeListPath).size();
        ASSERT_TRUE(tapRow(*screen->gameNameVC->tableView, 0, 2));
        subscription.dispose();
        ASSERT_FALSE(typeLists.empty());
        EXPECT_TRUE(typeLists.front().isNull()) << "the old game's types are gone at once";
        EXPECT_TRUE(screen->viewModel->gameType.value().isNull());
        EXPECT_TRUE(screen->viewModel->gameArea.value().isNull());
        EXPECT_TRUE(screen->viewModel->gameService.value().isNull());
        EXPECT_EQ(titles(), (std::vector<std::string> { "梦幻仙途", "物品类型", "游戏大区", "服务器" }));
        EXPECT_EQ(selectedPage(), 1);
        ASSERT_TRUE(waitForRequests(typeListPath, typeRequests + 1));
        EXPECT_EQ(server.requestsTo(typeListPath).back().formValue("gameId"), "2");
    }

    void tapTitle(int index) { driver->tap(*screen->pageControl->titleView->buttons[static_cast<std::size_t>(index)]); }

    std::shared_ptr<Screen> screen;
};
