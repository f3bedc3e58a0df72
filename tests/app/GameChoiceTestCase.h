#pragma once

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

    void tapTitle(int index) { driver->tap(*screen->pageControl->titleView->buttons[static_cast<std::size_t>(index)]); }

    std::shared_ptr<Screen> screen;
};
