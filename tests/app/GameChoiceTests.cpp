#include <gtest/gtest.h>

#include <algorithm>

#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Class/Sell/MMSellOptionsViewModel.h"
#include "tests/app/GameChoiceTestCase.h"

namespace {

// The prefix of each tab's analytics events.
template <class Screen>
constexpr const char* eventPrefix = "KS630_Buy";
template <>
constexpr const char* eventPrefix<MMSellOptionsViewController> = "KS630_Sell";

template <class Screen>
using GameChoiceTests = GameChoiceTestCase<Screen>;
using Tabs = ::testing::Types<MMBuyOptionsViewController, MMSellOptionsViewController>;
TYPED_TEST_SUITE(GameChoiceTests, Tabs);

// Tests, on both tabs, that title taps without the earlier choices are refused with their toasts
// and stay put, and that a page whose choices are made is shown.
TYPED_TEST(GameChoiceTests, TitleTapsNeedTheEarlierSteps)
{
    this->showTab();
    const std::vector<std::pair<int, std::string>> refusals { { 1, "请先选择游戏" }, { 2, "请先选择游戏" },
        { 3, "请先选择游戏大区" } };
    for (const auto& [index, message] : refusals) {
        this->tapTitle(index);
        EXPECT_EQ(this->visibleToastText(), message) << "title " << index;
        EXPECT_EQ(this->selectedPage(), 0);
        this->advance(1.5);
    }
    ASSERT_TRUE(this->tapRow(*this->screen->gameNameVC->tableView, 0, 1));
    this->screen->pageControl->selectIndex(0);
    this->advance(1.5);
    this->tapTitle(2);
    EXPECT_EQ(this->visibleToastText(), "请先选择物品类型");
    EXPECT_EQ(this->selectedPage(), 0);
    this->advance(1.5);
    this->tapTitle(1);
    EXPECT_EQ(this->selectedPage(), 1);
    EXPECT_FALSE(this->visibleToastText());
}

// Tests, on both tabs, that a game chosen in the game search runs the chain as a pick on the game
// page: the type page shows with the game's types loading.
TYPED_TEST(GameChoiceTests, GameChosenInTheSearchRunsTheChain)
{
    this->showTab();
    this->driver->tap(*this->screen->gameNameVC->searchButton);
    auto search = std::dynamic_pointer_cast<MMSearchViewController>(this->topScreen());
    ASSERT_TRUE(search);
    search->viewModel->callBack(this->games()[3]);
    EXPECT_EQ(this->screen->viewModel->gameName.value(), this->games()[3]);
    EXPECT_EQ(this->titles()[0], "Q版三国");
    EXPECT_EQ(this->selectedPage(), 1);
    ASSERT_TRUE(this->waitForRequests(this->typeListPath, 1));
    EXPECT_EQ(this->server.requestsTo(this->typeListPath).at(0).formValue("gameId"), "4");
    const auto events = this->analyticsEvents();
    const std::string prefix = eventPrefix<TypeParam>;
    EXPECT_EQ(std::count(events.begin(), events.end(), prefix + "_Open_Search"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), prefix + "_Search_Game {\"gameName\":\"Q版三国\"}"), 1);
}

} // namespace
