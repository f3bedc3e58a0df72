#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMBaseViewController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "tests/support/AppHarness.h"

namespace {

class HUDTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        showScreenView();
    }

    void showScreenView()
    {
        screen = std::make_shared<MMBaseViewController>();
        showScreen(screen);
        view = screen->view();
    }

    std::shared_ptr<MMBaseViewController> screen;
    std::shared_ptr<UIView> view;
};

// Tests that the loading HUD shows once per view with the first text and the look the app gives it.
TEST_F(HUDTests, LoadingShowsOnceWithTheFirstText)
{
    showLoading(*view, "请稍等...");
    showLoading(*view, "正在添加...");
    pump();
    ASSERT_EQ(hudsOn(*view).size(), 1u);
    EXPECT_EQ(visibleLoadingText(), "请稍等...");

    auto hud = visibleLoadingHUD();
    EXPECT_EQ(hud->mode(), ProgressHUDMode::Indeterminate);
    EXPECT_EQ(hud->contentColor(), UIColor::white());
    EXPECT_EQ(hud->bezelView()->style(), ProgressHUDBackgroundStyle::SolidColor);
    EXPECT_EQ(hud->bezelView()->color(), UIColor(0, 0, 0, 0.8));
    EXPECT_EQ(static_cast<double>(hud->bezelView()->color().alphaComponent()), 0.800000011920929);
    EXPECT_TRUE(hud->removeFromSuperViewOnHide());
    EXPECT_TRUE(hud->lastTransitionAnimated());

    EXPECT_TRUE(hideLoading(*view));
    pump();
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(hudsOn(*view).empty());
    showLoading(*view, "正在清理...");
    EXPECT_EQ(visibleLoadingText(), "正在清理...");
}

// Tests that the hide call of reply closures hides the loading HUD and never the toast, whichever
// was shown last, and reports when there was nothing to hide.
TEST_F(HUDTests, HideLoadingLeavesTheToast)
{
    showLoading(*view, "请稍等...");
    showMessage(*view, "获取信息失败", 1);
    pump();
    EXPECT_TRUE(hideLoading(*view));
    pump();
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(visibleToastText(), "获取信息失败");
    EXPECT_FALSE(hideLoading(*view));
    EXPECT_EQ(visibleToastText(), "获取信息失败");
}

// Tests the toast rules: an empty text shows nothing, a second text is dropped while a toast is up
// without moving its timer, and once it has gone a new toast shows.
TEST_F(HUDTests, OneToastAtATime)
{
    showMessage(*view, "", 1);
    pump();
    EXPECT_TRUE(hudsOn(*view).empty());

    showMessage(*view, "已收藏", 1);
    advance(0.5);
    showMessage(*view, "已取消", 2.5);
    EXPECT_EQ(hudsOn(*view).size(), 1u);
    EXPECT_EQ(visibleToastText(), "已收藏");
    advance(0.25);
    EXPECT_EQ(visibleToastText(), "已收藏");
    advance(0.25);
    EXPECT_FALSE(visibleToastText());
    EXPECT_TRUE(hudsOn(*view).empty());

    showMessage(*view, "已取消", 2.5);
    EXPECT_EQ(visibleToastText(), "已取消");
    auto toast = visibleToast();
    EXPECT_EQ(toast->mode(), ProgressHUDMode::Text);
    EXPECT_EQ(toast->detailsLabel()->font(), UIFont::systemFont(14));
    EXPECT_DOUBLE_EQ(toast->margin(), 10);
    EXPECT_EQ(toast->backgroundView()->color(), UIColor::white(0, 0.2));
    EXPECT_EQ(toast->bezelView()->color(), UIColor(0, 0, 0, 0.8));
    advance(2.5);
    EXPECT_FALSE(visibleToastText());
}

// Tests where the toast's box sits below the view's centre on phones of several heights: the
// home-indicator shift applies only above 751 points.
TEST_F(HUDTests, ToastOffsetFollowsTheScreenHeight)
{
    struct Case {
        CGFloat height;
        double offset;
    };
    const std::vector<Case> cases{ { 667, 213.5 }, { 751, 255.5 }, { 752, 222 }, { 812, 252 } };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.height);
        useScreenSize({ 375, testCase.height });
        showScreenView();
        showMessage(*view, "网络异常", 1);
        auto toast = visibleToast();
        ASSERT_TRUE(toast);
        EXPECT_DOUBLE_EQ(toast->offset().y, testCase.offset);
        EXPECT_DOUBLE_EQ(toast->offset().x, 0);
        pump();
        const CGRect box = toast->bezelView()->convertRectToView(toast->bezelView()->bounds(), view.get());
        EXPECT_NEAR(box.midY() - view->bounds().midY(), testCase.offset, 0.5);
    }
}

} // namespace
