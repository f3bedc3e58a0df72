#include <gtest/gtest.h>

#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Class/Sell/MMSellOptionsViewModel.h"
#include "tests/app/GameChoiceTestCase.h"

namespace {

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

} // namespace
