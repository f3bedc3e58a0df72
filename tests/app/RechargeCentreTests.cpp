#include <gtest/gtest.h>

#include "app/Class/Home/ReaCenter/Center/MMReaCenterMenuView.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterScrollView.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMPageControlContentView.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"
#include "tests/app/RechargeTestCase.h"

namespace {

class RechargeCentreTests : public RechargeTestCase {};

// Tests that the centre opens on the page its opener gives, with that title chosen and the page in
// view from the start, on the separator grey; the title bar reads the three products in order.
TEST_F(RechargeCentreTests, OpensOnTheGivenPage)
{
    routeRecharge();
    for (int index : { 0, 1, 2 }) {
        auto centre = openCentre(index);
        EXPECT_EQ(centre->title(), "充值中心");
        EXPECT_EQ(centre->view()->backgroundColor(), kSeparatorGrayColor());
        ASSERT_TRUE(centre->pageControl);
        EXPECT_EQ(centre->pageControl->titleView->lastIndex, index);
        const CGFloat pageWidth = centre->pageControl->contentView->bounds().size.width;
        EXPECT_EQ(centre->pageControl->contentView->contentOffset().x, pageWidth * index) << index;
        EXPECT_EQ(centre->titleForTitleViewIndexWithIndex(0), "游戏点卡");
        EXPECT_EQ(centre->titleForTitleViewIndexWithIndex(1), "视频会员");
        EXPECT_EQ(centre->titleForTitleViewIndexWithIndex(2), "话费充值");
        EXPECT_EQ(centre->titleForTitleViewIndexWithIndex(3), "");
    }
}

// Tests that moving to another page closes the phone page's keyboard, and the typed number is still
// there on the way back.
TEST_F(RechargeCentreTests, ChangingPageEndsEditingAndKeepsThePages)
{
    routeRecharge();
    auto centre = openCentre(2);
    auto field = centre->mobileVC->contentView->textField;
    ASSERT_TRUE(driver->typeText(*field, "1381"));
    EXPECT_TRUE(field->isFirstResponder());
    centre->pageControl->selectIndex(0);
    pump();
    EXPECT_FALSE(field->isFirstResponder());
    centre->pageControl->selectIndex(2);
    pump();
    EXPECT_EQ(field->text(), "138 1");
    EXPECT_EQ(centre->viewForCollectionViewIndexWithIndex(2), centre->mobileVC->view());
}

// Tests the centre's spare tab menu: its three buttons in the order of the pages, tagged from
// 10000; a tap chooses the button (disabled) and emits its page, also when it is chosen already.
TEST_F(RechargeCentreTests, SpareMenuChoosesAndEmitsThePage)
{
    auto menu = InterfaceRegistry::shared().load(MMReaCenterMenuView::interfaceName).last<MMReaCenterMenuView>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->frame().height(), 44);
    const std::vector<std::pair<std::weak_ptr<MMMenuButton>, std::string>> buttons {
        { menu->gameRechargeButton, "游戏点卡" },
        { menu->videoRechargeButton, "视频会员" },
        { menu->mobileReachargeButton, "话费充值" },
    };
    for (std::size_t page = 0; page < buttons.size(); ++page) {
        auto button = buttons[page].first.lock();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->currentTitle(), buttons[page].second);
        EXPECT_EQ(button->tag(), 10000 + static_cast<int>(page));
    }
    std::vector<int> emitted;
    auto subscription = menu->selectedSignal.subscribe([&](int page) { emitted.push_back(page); });
    menu->buttonClick(*menu->videoRechargeButton.lock());
    menu->buttonClick(*menu->mobileReachargeButton.lock());
    menu->buttonClick(*menu->mobileReachargeButton.lock());
    EXPECT_EQ(emitted, (std::vector<int> { 1, 2, 2 }));
    EXPECT_TRUE(menu->videoRechargeButton.lock()->isEnabled());
    EXPECT_FALSE(menu->mobileReachargeButton.lock()->isEnabled());
    subscription.dispose();
}

// Tests the centre's spare paged container: three screens wide, as high as the screen below the
// navigation bar and a 44-point menu, paged without bouncing; a swipe that comes to rest emits its
// page.
TEST_F(RechargeCentreTests, SpareContainerPagesThreeScreens)
{
    auto pager = UIView::make<MMReaCenterScrollView>(CGRect { 0, 0, 375, 559 });
    ASSERT_TRUE(pager->contentView);
    EXPECT_EQ(pager->contentSize(), (CGSize { 3 * 375, 667 - 64 - 44 }));
    EXPECT_TRUE(pager->isPagingEnabled());
    EXPECT_FALSE(pager->bounces());
    std::vector<int> pages;
    auto subscription = pager->selectSignal.subscribe([&](int page) { pages.push_back(page); });
    pager->setContentOffset(CGPoint { 750, 0 }, false);
    pager->scrollViewDidEndDecelerating(*pager);
    EXPECT_EQ(pages, std::vector<int> { 2 });
    subscription.dispose();
}

} // namespace
