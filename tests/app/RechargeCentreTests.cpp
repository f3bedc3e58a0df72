#include <gtest/gtest.h>

#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMPageControlContentView.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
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

} // namespace
